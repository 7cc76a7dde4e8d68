// What a collision callback receives: both colliders and bodies, the contact point and normal.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider2d.h"

namespace engine {

class Rigidbody2D;

/// Seen from the receiving side: `collider` is the other side's collider and `otherCollider` the
/// receiver's own, the names the game code is written against.
struct Collision2D {
    Collider2D* collider = nullptr;          ///< the other side's collider
    Collider2D* otherCollider = nullptr;     ///< the receiving side's collider
    Rigidbody2D* rigidbody = nullptr;        ///< the other side's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;   ///< the receiving side's body, or null
    Vec2 point{};             ///< world contact point (zero on exit)
    Vec2 normal{};            ///< unit, from the other side toward the receiver (zero on exit)
    Vec2 relativeVelocity{};  ///< the other side's velocity minus the receiver's at the point, m/s

    /// The other side's object.
    Object& gameObject() const { return collider->object(); }
};

}  // namespace engine
