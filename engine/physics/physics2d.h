// World-wide physics settings and queries, reached without a world reference (through Physics()).
// Every call is a no-op (or finds nothing) when the runtime has no PhysicsWorld.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider2d.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;  ///< null: nothing hit
    Vec2 point{};                    ///< world point where the ray enters the collider
    Vec2 normal{};                   ///< the surface normal there, unit
    float distance = 0;              ///< metres from the origin
    float fraction = 0;              ///< of the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    /// m/s².
    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);

    /// Layers 0..31; see PhysicsWorld::IgnoreLayerCollision.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// See PhysicsWorld::IgnoreCollision.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    /// The nearest collider (triggers included) of the layers in `layerMask` that the ray from `origin`
    /// along `direction` meets within `distance` metres. A ray starting inside a shape does not hit it.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e6f, int layerMask = kAllLayers);
    /// A collider of the layers in `layerMask` that contains the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    /// A collider of the layers in `layerMask` that overlaps the circle, or null.
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
};

}  // namespace engine
