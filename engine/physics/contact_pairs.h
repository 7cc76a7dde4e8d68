// The collider pairs touching now, one entry per pair however many fixtures touch. Box2D's events and
// the kinematic trigger pass both feed it; once per step it turns changes into enter, stay and exit
// deliveries, so a pair handed from one source to the other reports nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_detail.h"

namespace engine {

enum class ContactKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// One callback round for a pair; `normal` points from a toward b, `relativeVelocity` is b's minus a's.
struct ContactDelivery {
    ContactKind kind;
    HandleRegistry::Id a, b;
    Vec2 point{}, normal{}, relativeVelocity{};
};

struct ContactPair {
    physics_detail::ColliderPairKey key;
    bool trigger = false;
    bool isNew = true;         ///< enter not yet delivered
    bool manual = false;       ///< overlap found by the kinematic trigger pass
    uint32_t manualPass = 0;   ///< the pass that last found it
    int box2dTouches = 0;      ///< touching Box2D contacts (fixtures) of this pair
    Vec2 point{}, normal{}, relativeVelocity{};  ///< oriented from key.first() to key.second()
};

class ContactPairs {
public:
    /// Applies Box2D's events in order.
    void Apply(const std::vector<ContactEvent>& events);
    ContactPair* Find(const physics_detail::ColliderPairKey& key, bool trigger);
    const ContactPair* Find(const physics_detail::ColliderPairKey& key, bool trigger) const;
    ContactPair& FindOrAdd(const physics_detail::ColliderPairKey& key, bool trigger);
    std::vector<ContactPair>& pairs() { return pairs_; }
    /// Appends this step's deliveries and drops the pairs that stopped touching or lost a collider.
    void Sweep(std::vector<ContactDelivery>& out);

private:
    int IndexOf(const physics_detail::ColliderPairKey& key, bool trigger) const;
    void Insert(uint32_t index);
    void Reindex();

    std::vector<ContactPair> pairs_;
    std::vector<uint32_t> slots_;  ///< open addressing: pair index + 1, 0 for empty
};

}  // namespace engine
