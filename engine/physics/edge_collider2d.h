// An open line of segments, optionally thickened by a radius. Made to be reshaped every frame: when
// the number of points stays the same, SetPoints moves the existing segments without a rebuild.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_limits.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)

    /// Base fields plus "points", "edgeRadius".
    void Fields(FieldVisitor& v) override;

    /// The line in the collider's own space, two or more points.
    const std::vector<Vec2>& points() const { return points_; }
    /// Replaces the points. With as many points as before the segments move in place (no allocation,
    /// contacts kept); otherwise the shapes are rebuilt.
    void SetPoints(std::span<const Vec2> points);
    /// Half the thickness of the line, metres.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    float LocalExtent() const override { return physics_detail::MaxPointLength(points_) + edgeRadius_; }
    const char* ExtentField() const override { return "points"; }
    void BuildShapes(ShapeBuilder& b) override;
    float QueryRadius() const override { return edgeRadius_; }
    bool UpdateShapesInPlace() override;

private:
    /// Segment i in body space; a segment too short for Box2D is lengthened a little.
    void SegmentInBody(size_t i, b2Vec2& a, b2Vec2& b) const;

    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

}  // namespace engine
