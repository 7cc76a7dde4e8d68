/*
 * Turns a list of points into a chain of two-sided Box2D edge shapes, one per neighbouring pair of
 * points. The setters first try to rewrite the existing shapes, which keeps the fixtures, and fall
 * back to FieldChanged when that is not possible. SegmentInBody serves both routes, so they yield
 * the same geometry.
 */
#include "engine/physics/edge_collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/shape_builder.h"

namespace engine {

using physics_detail::ToB2;

void EdgeCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "points", points_);
    Field(v, "edgeRadius", edgeRadius_);
}

void EdgeCollider2D::SetPoints(std::span<const Vec2> points) {
    // Lines redrawn every frame (the arms) often stand still: the shapes and their contacts stay.
    if (isBuilt() && std::equal(points.begin(), points.end(), points_.begin(), points_.end())) return;
    const bool sameCount = points.size() == points_.size();
    points_.assign(points.begin(), points.end());
    if (sameCount && isBuilt() && UpdateShapesInPlace()) {
        ShapesMoved();
        return;
    }
    FieldChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = physics_detail::NonNegative(*this, "edgeRadius", radius);
    if (isBuilt() && UpdateShapesInPlace()) {
        ShapesMoved();
        return;
    }
    FieldChanged();
}

void EdgeCollider2D::SegmentInBody(size_t i, b2Vec2& a, b2Vec2& b) const {
    const ShapeXf& xf = shapeXf();
    a = ToB2(xf.Apply(offset() + points_[i]));
    b = ToB2(xf.Apply(offset() + points_[i + 1]));
    // Points that nearly coincide would give an edge with no usable direction, so the end is moved
    // one slop along x from the start.
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) b = a + b2Vec2(b2_linearSlop, 0);
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& b) {
    // Checked again here because Fields hands the member to the visitor directly, past
    // SetEdgeRadius.
    edgeRadius_ = physics_detail::NonNegative(*this, "edgeRadius", edgeRadius_);
    if (points_.size() < 2) {
        physics_detail::WarnData(*this, "field \"points\" needs at least 2 points");
        return;
    }
    for (Vec2 p : points_) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            physics_detail::WarnData(*this, "field \"points\" holds a number that is not finite");
            return;
        }
    }
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        b2EdgeShape shape;
        b2Vec2 v1, v2;
        SegmentInBody(i, v1, v2);
        shape.SetTwoSided(v1, v2);
        shape.m_radius = std::max(edgeRadius_, b2_polygonRadius);
        b.Add(shape);
    }
}

bool EdgeCollider2D::UpdateShapesInPlace() {
    const auto& fs = fixtures();
    // Four points need exactly three fixtures; any other count means the shapes cannot be matched
    // to segments one to one.
    if (points_.size() < 2 || fs.size() != points_.size() - 1) return false;
    // All points are checked before the first shape is touched, so returning false leaves the old
    // shapes whole.
    for (Vec2 p : points_) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    for (size_t i = 0; i < fs.size(); ++i) {
        // The cast holds because BuildShapes adds only edge shapes. Editing a shape does not
        // refresh its broad-phase box, so callers follow success with ShapesMoved.
        auto* edge = static_cast<b2EdgeShape*>(fs[i]->GetShape());
        b2Vec2 v1, v2;
        SegmentInBody(i, v1, v2);
        edge->SetTwoSided(v1, v2);
        edge->m_radius = std::max(edgeRadius_, b2_polygonRadius);
    }
    return true;
}

}  // namespace engine
