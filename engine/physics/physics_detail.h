// Small conversions shared by the physics module's own files; not part of its public surface.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Component;
class Object;

namespace physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

/// The collider that owns a fixture (every fixture of the world belongs to one).
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

inline uint64_t PackId(HandleRegistry::Id id) { return (uint64_t(id.index) << 32) | id.generation; }

/// An unordered pair of colliders by handle id, stored with the smaller id first.
struct ColliderPairKey {
    uint64_t lo = 0, hi = 0;

    /// `swapped` tells whether `a` ended up second.
    static ColliderPairKey Of(HandleRegistry::Id a, HandleRegistry::Id b, bool* swapped = nullptr) {
        const uint64_t x = PackId(a), y = PackId(b);
        if (swapped) *swapped = y < x;
        return y < x ? ColliderPairKey{y, x} : ColliderPairKey{x, y};
    }
    static HandleRegistry::Id Unpack(uint64_t v) { return {uint32_t(v >> 32), uint32_t(v)}; }
    HandleRegistry::Id first() const { return Unpack(lo); }
    HandleRegistry::Id second() const { return Unpack(hi); }
    bool operator==(const ColliderPairKey&) const = default;
};

/// The home slot of a pair in an open-addressed table of 2^`bits` slots (`bits` at least 1); a `salt`
/// keeps apart pairs of another kind in the same table. Both halves are mixed in and the top bits
/// taken: the low bits of a packed id are its handle generation, alike for most colliders.
inline size_t HomeSlot(const ColliderPairKey& k, int bits, uint64_t salt = 0) {
    const uint64_t h = (k.lo ^ salt) * 0x9E3779B97F4A7C15ull ^ k.hi * 0xC2B2AE3D27D4EB4Full;
    return size_t(h >> (64 - bits));
}

/// After `moved`, a body that is not dynamic, jumped or changed shape outside the step: wakes the
/// sleeping bodies whose contact with it can change, those touching it (they may lose it) and those
/// whose boxes now overlap its shapes' (they may gain it). The rest sleep on beside it.
void WakeWhereContactMayChange(b2Body& moved);

/// True while the object or one of its parents waits for end-of-frame destruction.
bool IsGoing(const Object& object);

/// Logs "<Type> on <path>: <message>" as a warning; bad data is reported, never fatal.
void WarnData(const Component& component, const char* message);

/// Replaces a non-finite or negative value by `fallback`, with a warning naming the field.
float NonNegative(const Component& component, const char* field, float value, float fallback = 0);

}  // namespace physics_detail
}  // namespace engine
