/*
 * Decides whether two colliders may touch, first by a symmetric matrix of layer bits, then by a
 * hash set of individually ignored pairs. Each collider carries a count of the ignored pairs it
 * belongs to, and SetIgnored and Forget change that count together with the set. The set is probed
 * only when both counts are above zero, so a count that drifted from the set would give wrong
 * answers. Keys are built from handle ids, not pointers.
 */
#include "engine/physics/contact_filter.h"

#include "engine/physics/rigidbody2d.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ColliderPairKey;

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) { return ShouldCollide(*ColliderOf(a), *ColliderOf(b)); }

bool ContactFilter::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    // Tests b's bit in a's row: for layers 3 and 5 that is bit 5 of `collides_[3]`. Either row
    // would do, because SetLayersCollide writes both.
    if ((collides_[size_t(LayerOf(a))] & (1u << LayerOf(b))) == 0) return false;
    // Most colliders ignore nothing; only look the pair up when both sides ignore someone.
    if (a.state_.ignoredPairs > 0 && b.state_.ignoredPairs > 0) return !IsIgnored(a, b);
    return true;
}

void ContactFilter::SetLayersCollide(int a, int b, bool collide) {
    // The cast turns a negative layer into a huge number, so one comparison rejects both ends
    // before the value is used as an index or shift.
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

// --- the pair set -------------------------------------------------------------------------------

size_t ContactFilter::PairSet::Home(const ColliderPairKey& key) const { return physics_detail::HomeSlot(key, bits_); }

long ContactFilter::PairSet::Find(const ColliderPairKey& key) const {
    // Also covers the table before its first Grow, when `slots_.size() - 1` would wrap around.
    if (count_ == 0) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t s = Home(key);; s = (s + 1) & mask) {
        if (slots_[s] == key) return long(s);
        if (slots_[s].hi == 0) return -1;
    }
}

void ContactFilter::PairSet::Grow() {
    std::vector<ColliderPairKey> old;
    old.swap(slots_);
    // The first table has 64 slots and each growth doubles it, so `size - 1` stays usable as a
    // mask. Homes depend on `bits_`, which is why every key is placed afresh.
    bits_ = bits_ == 0 ? 6 : bits_ + 1;
    slots_.assign(size_t(1) << bits_, ColliderPairKey{});
    const size_t mask = slots_.size() - 1;
    for (const ColliderPairKey& k : old) {
        if (k.hi == 0) continue;
        size_t s = Home(k);
        while (slots_[s].hi != 0) s = (s + 1) & mask;
        slots_[s] = k;
    }
}

bool ContactFilter::PairSet::Insert(const ColliderPairKey& key) {
    if (Find(key) >= 0) return false;
    // At most half full, so probes stay short.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    // Read after Grow, which may have changed the size: the 33rd key gives 66 > 64 and moves the
    // set to 128 slots.
    const size_t mask = slots_.size() - 1;
    size_t s = Home(key);
    while (slots_[s].hi != 0) s = (s + 1) & mask;
    slots_[s] = key;
    ++count_;
    return true;
}

bool ContactFilter::PairSet::Erase(const ColliderPairKey& key) {
    const long found = Find(key);
    if (found < 0) return false;
    // Backward shift: each later key of the run moves into the hole when its home allows it, so no
    // probe from a home before the hole ever stops early.
    const size_t mask = slots_.size() - 1;
    size_t hole = size_t(found);
    for (size_t s = (hole + 1) & mask; slots_[s].hi != 0; s = (s + 1) & mask) {
        // With 8 slots and the hole at 2, a key in slot 3 with home 3 gives 0 >= 1 and stays,
        // while a key in slot 4 with home 2 gives 2 >= 2 and moves into slot 2, leaving the hole
        // at 4.
        const size_t home = Home(slots_[s]);
        // Movable when its home does not lie cyclically in (hole, s].
        if (((s - home) & mask) >= ((s - hole) & mask)) {
            slots_[hole] = slots_[s];
            hole = s;
        }
    }
    slots_[hole] = ColliderPairKey{};
    --count_;
    return true;
}

template <class Drop>
void ContactFilter::PairSet::EraseIf(Drop drop) {
    // Matches are gathered first because Erase shifts keys between slots, which could hide one
    // from a running scan. It also means `drop` runs once per key, as Forget's counting needs.
    std::vector<ColliderPairKey> going;
    for (const ColliderPairKey& k : slots_) {
        if (k.hi != 0 && drop(k)) going.push_back(k);
    }
    for (const ColliderPairKey& k : going) Erase(k);
}

bool ContactFilter::SetIgnored(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return false;
    const ColliderPairKey key = ColliderPairKey::Of(a.handleId(), b.handleId());
    if (ignore) {
        // A repeated request stops here, so the counts rise once per stored pair.
        if (!ignored_.Insert(key)) return false;
        ++a.state_.ignoredPairs;
        ++b.state_.ignoredPairs;
    } else {
        if (!ignored_.Erase(key)) return false;
        --a.state_.ignoredPairs;
        --b.state_.ignoredPairs;
    }
    return true;
}

bool ContactFilter::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignored_.Contains(ColliderPairKey::Of(a.handleId(), b.handleId()));
}

void ContactFilter::Forget(Collider2D& c) {
    if (c.state_.ignoredPairs == 0) return;
    const uint64_t self = physics_detail::PackId(c.handleId());
    ignored_.EraseIf([self](const ColliderPairKey& k) {
        if (k.lo != self && k.hi != self) return false;
        const uint64_t other = k.lo == self ? k.hi : k.lo;
        // The partner may already be gone; its handle then gives null and there is no count to
        // lower.
        if (Collider2D* o = Handle<Collider2D>(ColliderPairKey::Unpack(other)).Get()) --o->state_.ignoredPairs;
        return true;
    });
    c.state_.ignoredPairs = 0;
}

}  // namespace engine
