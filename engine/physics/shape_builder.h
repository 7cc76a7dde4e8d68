// What a collider kind uses to add its shapes: the map to body space and fixture creation with the
// collider's material. Internal to the physics module.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics_detail.h"
#include "engine/physics/shape_xf.h"

namespace engine {

class Collider2D;

class ShapeBuilder {
public:
    /// `material` carries density, friction, restitution, the trigger flag and the owner.
    ShapeBuilder(Collider2D& collider, b2Body& body, const ShapeXf& xf, const b2FixtureDef& material)
        : collider_(collider), body_(body), xf_(xf), material_(material) {}

    const ShapeXf& xf() const { return xf_; }
    /// A collider-local point (offset already added) in body space.
    b2Vec2 Point(Vec2 local) const { return physics_detail::ToB2(xf_.Apply(local)); }
    float Radius(float r) const { return xf_.ScaleRadius(r); }
    /// Creates one fixture with the collider's material and trigger flag.
    void Add(const b2Shape& shape);
    /// Adds a convex polygon (3..8 points, any order) rounded by `radius`; false, and nothing added,
    /// when Box2D would reject it (too few distinct points, no area).
    bool AddConvex(const b2Vec2* points, int count, float radius);

private:
    Collider2D& collider_;
    b2Body& body_;
    ShapeXf xf_;
    b2FixtureDef material_;
};

/// Whether Box2D accepts these points as one convex polygon: 3..8 points, at least three of them
/// apart by more than its welding distance, and a real area.
bool IsAcceptedConvex(const b2Vec2* points, int count);

}  // namespace engine
