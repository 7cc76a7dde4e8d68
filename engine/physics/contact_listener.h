// Collects Box2D's contact begin and end events, and the joints and fixtures Box2D destroys on its own.
// Nothing is acted on inside Box2D's callbacks: the events wait in a list for the world's step to
// hand them on, so game handlers may destroy or create anything.
#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

/// One begin or end of touching between two fixtures' colliders. For solid contacts that begin,
/// `point`, `normal` (from a toward b) and `relativeVelocity` (b's minus a's at the point) are set.
struct ContactEvent {
    HandleRegistry::Id a, b;
    bool begin = true;
    bool sensor = false;
    Vec2 point{}, normal{}, relativeVelocity{};
};

class ContactListener final : public b2ContactListener, public b2DestructionListener {
public:
    void BeginContact(b2Contact* contact) override { Record(*contact, true); }
    void EndContact(b2Contact* contact) override { Record(*contact, false); }
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    std::vector<ContactEvent>& events() { return events_; }

private:
    void Record(b2Contact& contact, bool begin);

    std::vector<ContactEvent> events_;
};

}  // namespace engine
