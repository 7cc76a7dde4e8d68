#include "engine/physics/contact_filter.h"

#include "engine/physics/rigidbody2d.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ColliderPairKey;

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) { return ShouldCollide(*ColliderOf(a), *ColliderOf(b)); }

bool ContactFilter::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    if ((collides_[size_t(LayerOf(a))] & (1u << LayerOf(b))) == 0) return false;
    // Most colliders ignore nothing; only look the pair up when both sides ignore someone.
    if (a.state_.ignoredPairs > 0 && b.state_.ignoredPairs > 0) return !IsIgnored(a, b);
    return true;
}

void ContactFilter::SetLayersCollide(int a, int b, bool collide) {
    if (unsigned(a) >= unsigned(kLayerCount) || unsigned(b) >= unsigned(kLayerCount)) return;
    if (collide) {
        collides_[size_t(a)] |= 1u << b;
        collides_[size_t(b)] |= 1u << a;
    } else {
        collides_[size_t(a)] &= ~(1u << b);
        collides_[size_t(b)] &= ~(1u << a);
    }
}

bool ContactFilter::LayersCollide(int a, int b) const {
    if (unsigned(a) >= unsigned(kLayerCount) || unsigned(b) >= unsigned(kLayerCount)) return true;
    return (collides_[size_t(a)] & (1u << b)) != 0;
}

bool ContactFilter::SetIgnored(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return false;
    const ColliderPairKey key = ColliderPairKey::Of(a.handleId(), b.handleId());
    if (ignore) {
        if (!ignored_.insert(key).second) return false;
        ++a.state_.ignoredPairs;
        ++b.state_.ignoredPairs;
    } else {
        if (ignored_.erase(key) == 0) return false;
        --a.state_.ignoredPairs;
        --b.state_.ignoredPairs;
    }
    return true;
}

bool ContactFilter::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignored_.count(ColliderPairKey::Of(a.handleId(), b.handleId())) != 0;
}

void ContactFilter::Forget(Collider2D& c) {
    if (c.state_.ignoredPairs == 0) return;
    const uint64_t self = physics_detail::PackId(c.handleId());
    for (auto it = ignored_.begin(); it != ignored_.end();) {
        if (it->lo != self && it->hi != self) {
            ++it;
            continue;
        }
        const uint64_t other = it->lo == self ? it->hi : it->lo;
        if (Collider2D* o = Handle<Collider2D>(ColliderPairKey::Unpack(other)).Get()) --o->state_.ignoredPairs;
        it = ignored_.erase(it);
    }
    c.state_.ignoredPairs = 0;
}

}  // namespace engine
