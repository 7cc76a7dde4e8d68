#include "engine/physics/circle_collider2d.h"

#include <cmath>

#include "engine/physics/shape_builder.h"

namespace engine {

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    FieldChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& b) {
    const float r = b.Radius(radius_);
    if (!(r > 0) || !std::isfinite(r)) {
        physics_detail::WarnData(*this, "field \"radius\" must be greater than 0 (after scale)");
        return;
    }
    b2CircleShape shape;
    shape.m_p = b.Point(offset());
    shape.m_radius = r;
    b.Add(shape);
}

}  // namespace engine
