// Trigger overlaps that Box2D never reports because neither body is dynamic (kinematic–kinematic,
// kinematic–static, static–static, colliders without any Rigidbody2D included: an arm's edge drawn
// across a trap that stands still). Only
// colliders that moved, changed or appeared are looked at: a broad-phase query for each, then an
// exact shape test, feeding the same pair table as Box2D's own events.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Collider2D;
class ContactFilter;
class ContactPairs;

class KinematicTriggers {
public:
    /// Queues `c` for the next pass (it moved, was built or torn down, or its filtering changed).
    void MarkDirty(Collider2D& c);
    /// Queues every collider on `body`.
    void MarkBodyDirty(b2Body& body);
    /// Keeps the list of built trigger colliders: a collider that is no trigger can only meet those,
    /// so its pass looks at them instead of searching the whole broad phase.
    void TriggerBuilt(Collider2D& c, bool built);
    /// Updates the manual overlaps of the queued colliders and of pairs that gained a dynamic body.
    void Run(b2World& world, ContactPairs& pairs, const ContactFilter& filter, bool anyTriggers);

private:
    struct Query;
    bool Candidate(const Collider2D& a, const Collider2D& b, const ContactPairs& pairs) const;

    std::vector<Handle<Collider2D>> dirty_, processing_;
    std::vector<Handle<Collider2D>> triggers_;
    uint32_t pass_ = 0;
    size_t manualPairs_ = 0;  ///< pairs held by this pass after the last run
    bool anyManualWithDynamic_ = false;  ///< a manual pair with a dynamic side, untouched by Box2D, as this run began
    const ContactFilter* filter_ = nullptr;
};

}  // namespace engine
