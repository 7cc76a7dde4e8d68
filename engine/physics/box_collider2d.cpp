#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/physics/shape_builder.h"

namespace engine {

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "size", size_);
    Field(v, "edgeRadius", edgeRadius_);
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    FieldChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    FieldChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& b) {
    edgeRadius_ = physics_detail::NonNegative(*this, "edgeRadius", edgeRadius_);
    if (!(size_.x > 0 && size_.y > 0 && std::isfinite(size_.x) && std::isfinite(size_.y))) {
        physics_detail::WarnData(*this, "field \"size\" must be greater than 0 on both axes");
        return;
    }
    const Vec2 h = size_ * 0.5f;
    const b2Vec2 corners[4] = {b.Point(offset() + Vec2{-h.x, -h.y}), b.Point(offset() + Vec2{h.x, -h.y}),
                               b.Point(offset() + Vec2{h.x, h.y}), b.Point(offset() + Vec2{-h.x, h.y})};
    if (!b.AddConvex(corners, 4, edgeRadius_)) physics_detail::WarnData(*this, "the box is too small (after scale)");
}

}  // namespace engine
