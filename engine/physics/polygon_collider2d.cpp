/*
 * Builds a polygon's fixtures from its point list. The offset points go through the ShapeBuilder,
 * then become one Box2D polygon if convex and small enough, or else a set of triangles.
 */
#include "engine/physics/polygon_collider2d.h"

#include <box2d/box2d.h>

#include "engine/physics/polygon_geometry.h"
#include "engine/physics/shape_builder.h"

namespace engine {

void PolygonCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    Field(v, "points", points_);
}

void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
    FieldChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& b) {
    if (points_.size() < 3) {
        physics_detail::WarnData(*this, "field \"points\" needs at least 3 points");
        return;
    }
    std::vector<b2Vec2> outline;
    outline.reserve(points_.size());
    for (Vec2 p : points_) outline.push_back(b.Point(offset() + p));
    // A convex outline with too many vertices for one Box2D polygon (more than 8 by default) is
    // split into triangles as well.
    if (outline.size() <= size_t(b2_maxPolygonVertices) && IsConvex(outline)) {
        if (!b.AddConvex(outline.data(), int(outline.size()), 0)) {
            physics_detail::WarnData(*this, "field \"points\" encloses no area");
        }
        return;
    }
    std::vector<std::array<b2Vec2, 3>> triangles;
    if (!Triangulate(outline, triangles)) {
        physics_detail::WarnData(*this, "field \"points\" crosses itself; only part of it collides");
    }
    // Triangles cut before Triangulate gave up are still in the list and are added too.
    for (const auto& t : triangles) b.AddConvex(t.data(), 3, 0);
}

}  // namespace engine
