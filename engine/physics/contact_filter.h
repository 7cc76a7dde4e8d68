// Which collider pairs may touch: the layer collision matrix and pairs ignored one by one. Box2D asks
// it when two shapes' boxes start to overlap; the kinematic trigger pass asks it too.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_detail.h"

namespace engine {

class ContactFilter final : public b2ContactFilter {
public:
    ContactFilter() { collides_.fill(~0u); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

    /// Layers outside 0..31 are ignored.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    /// Returns whether anything changed.
    bool SetIgnored(Collider2D& a, Collider2D& b, bool ignore);
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    /// Drops every ignored pair that names `c` (it is being destroyed).
    void Forget(Collider2D& c);

private:
    static int LayerOf(const Collider2D& c) { return unsigned(c.layer()) < unsigned(kLayerCount) ? c.layer() : 0; }

    /// The ignored pairs: open addressing in one flat table, as Box2D asks about them whenever two
    /// ignoring colliders' boxes meet (the character's parts, every step).
    class PairSet {
    public:
        bool Insert(const physics_detail::ColliderPairKey& key);
        bool Erase(const physics_detail::ColliderPairKey& key);
        bool Contains(const physics_detail::ColliderPairKey& key) const { return Find(key) >= 0; }
        /// Removes every pair `drop` accepts.
        template <class Drop>
        void EraseIf(Drop drop);

    private:
        long Find(const physics_detail::ColliderPairKey& key) const;
        size_t Home(const physics_detail::ColliderPairKey& key) const;
        void Grow();

        std::vector<physics_detail::ColliderPairKey> slots_;  ///< {0, 0}: empty (no real pair has hi 0)
        size_t count_ = 0;
        int bits_ = 0;
    };

    std::array<uint32_t, kLayerCount> collides_;
    PairSet ignored_;
};

}  // namespace engine
