// A polygon collider: any simple polygon, split into convex pieces when Box2D needs it.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_limits.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)

    /// Base fields plus "points".
    void Fields(FieldVisitor& v) override;

    /// The outline in the collider's own space, either winding, at least 3 points, not crossing itself.
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::span<const Vec2> points);

protected:
    float LocalExtent() const override { return physics_detail::MaxPointLength(points_); }
    const char* ExtentField() const override { return "points"; }
    void BuildShapes(ShapeBuilder& b) override;

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
