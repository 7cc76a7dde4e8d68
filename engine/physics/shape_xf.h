// Where a collider's shapes sit on its body: the map from the collider's own space (offset included) to
// the space of the Box2D body it is attached to, built from the local transforms in between.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Object;

/// body point = translation + rotate(scale * local point, rotation degrees).
struct ShapeXf {
    Vec2 translation{};
    float rotation = 0;
    Vec2 scale{1, 1};

    Vec2 Apply(Vec2 local) const { return translation + Vec2{local.x * scale.x, local.y * scale.y}.Rotated(rotation); }
    /// A circle stays a circle: its radius takes the larger scale.
    float ScaleRadius(float r) const { return r * std::max(std::fabs(scale.x), std::fabs(scale.y)); }
    bool operator==(const ShapeXf&) const = default;
};

/// The map for a collider on `collider` whose body sits at `bodyObject`'s world pose (unscaled).
/// `bodyObject` must be `collider` or one of its parents. Composed from local values only, so it does
/// not drift when the body's own transform is rewritten every step.
ShapeXf ComputeShapeXf(const Object& collider, const Object& bodyObject);

}  // namespace engine
