/*
 * Keeps a dense array of touching pairs and a hash index into it, keyed by collider pair plus
 * trigger flag. Apply only adjusts touch counts and adds pairs; Sweep then compares those counts
 * with `isNew` to choose the deliveries and removes finished pairs. An old pair that ends and
 * begins again between two sweeps therefore reports no exit or second enter.
 */
#include "engine/physics/contact_pairs.h"

#include <bit>

#include "engine/physics/collider2d.h"

namespace engine {

using physics_detail::ColliderPairKey;

namespace {
size_t Slot(const ColliderPairKey& key, bool trigger, size_t mask) {
    // The slot count is a power of two, so the mask's trailing ones are its bit count: 63 gives 6.
    return physics_detail::HomeSlot(key, std::countr_one(mask), trigger ? 0x5bd1e995u : 0u);
}
bool Alive(HandleRegistry::Id id) { return HandleRegistry::Resolve(id) != nullptr; }
}  // namespace

int ContactPairs::IndexOf(const ColliderPairKey& key, bool trigger) const {
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t s = Slot(key, trigger, mask);; s = (s + 1) & mask) {
        const uint32_t v = slots_[s];
        if (v == 0) return -1;
        const ContactPair& p = pairs_[v - 1];
        if (p.key == key && p.trigger == trigger) return int(v - 1);
    }
}

void ContactPairs::Insert(uint32_t index) {
    const size_t mask = slots_.size() - 1;
    const ContactPair& p = pairs_[index];
    size_t s = Slot(p.key, p.trigger, mask);
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = index + 1;
}

void ContactPairs::Reindex() {
    // The index never shrinks and keeps at least two slots per pair, so probes always reach an
    // empty one: 33 pairs need 66 slots and get 128.
    size_t size = slots_.empty() ? 64 : slots_.size();
    while (size < pairs_.size() * 2) size *= 2;
    slots_.assign(size, 0);
    for (uint32_t i = 0; i < pairs_.size(); ++i) Insert(i);
}

ContactPair* ContactPairs::Find(const ColliderPairKey& key, bool trigger) {
    const int i = IndexOf(key, trigger);
    return i < 0 ? nullptr : &pairs_[size_t(i)];
}

const ContactPair* ContactPairs::Find(const ColliderPairKey& key, bool trigger) const {
    const int i = IndexOf(key, trigger);
    return i < 0 ? nullptr : &pairs_[size_t(i)];
}

ContactPair& ContactPairs::FindOrAdd(const ColliderPairKey& key, bool trigger) {
    if (ContactPair* p = Find(key, trigger)) return *p;
    ContactPair p;
    p.key = key;
    p.trigger = trigger;
    pairs_.push_back(p);
    // Reindex already covers the pair just pushed, so Insert is needed only in the other branch.
    // The returned reference lasts until the next add, which may reallocate `pairs_`.
    if (pairs_.size() * 2 > slots_.size()) {
        Reindex();
    } else {
        Insert(uint32_t(pairs_.size() - 1));
    }
    return pairs_.back();
}

void ContactPairs::Apply(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        bool swapped = false;
        const ColliderPairKey key = ColliderPairKey::Of(e.a, e.b, &swapped);
        if (!e.begin) {
            // An end only lowers the count; the pair stays listed until Sweep, since other
            // fixtures or the manual flag may still hold it.
            if (ContactPair* p = Find(key, e.sensor)) {
                if (p->box2dTouches > 0) --p->box2dTouches;
                if (!e.sensor) p->relativeVelocity = swapped ? -e.relativeVelocity : e.relativeVelocity;
            }
            continue;
        }
        // A collider destroyed since the event has nobody left to tell.
        if (!Alive(e.a) || !Alive(e.b)) continue;
        ContactPair& p = FindOrAdd(key, e.sensor);
        // The first fixture to touch sets the contact data for the enter. Vectors are negated when
        // the key reversed a and b, to keep them oriented from first to second.
        if (p.isNew && p.box2dTouches == 0 && !e.sensor) {
            p.point = e.point;
            p.normal = swapped ? -e.normal : e.normal;
            p.relativeVelocity = swapped ? -e.relativeVelocity : e.relativeVelocity;
        }
        ++p.box2dTouches;
    }
}

void ContactPairs::Sweep(std::vector<ContactDelivery>& out) {
    size_t w = 0;
    const size_t n = pairs_.size();
    for (size_t r = 0; r < n; ++r) {
        ContactPair& p = pairs_[r];
        const HandleRegistry::Id a = p.key.first(), b = p.key.second();
        // Leaving `w` behind drops the pair, with no exit delivered.
        if (!Alive(a) || !Alive(b)) continue;
        const bool touching = p.box2dTouches > 0 || p.manual;
        auto emit = [&](ContactKind kind) { out.push_back({kind, a, b, p.point, p.normal, p.relativeVelocity}); };
        // A pair that began and ended since the last sweep is new yet not touching, so it gets its
        // enter here and its exit just below.
        if (p.isNew) {
            emit(p.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter);
            p.isNew = false;
        } else if (touching && p.trigger) {
            emit(ContactKind::TriggerStay);
        }
        if (!touching) {
            if (p.trigger) {
                emit(ContactKind::TriggerExit);
            } else {
                out.push_back({ContactKind::CollisionExit, a, b, {}, {}, p.relativeVelocity});
            }
            continue;
        }
        if (w != r) pairs_[w] = p;
        ++w;
    }
    // Compaction changed the indexes stored in `slots_`, so they are rebuilt; with nothing dropped
    // they still hold.
    if (w != n) {
        pairs_.resize(w);
        Reindex();
    }
}

}  // namespace engine
