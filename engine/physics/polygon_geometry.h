// Plane geometry for polygon colliders: convexity and splitting a simple polygon into triangles.
#pragma once

#include <box2d/b2_math.h>

#include <array>
#include <span>
#include <vector>

namespace engine {

/// Twice the signed area; positive for counter-clockwise order.
float SignedArea2(std::span<const b2Vec2> points);

/// Whether the polygon (either winding) is convex; collinear points are allowed.
bool IsConvex(std::span<const b2Vec2> points);

/// Splits a simple polygon (either winding, no self-crossing) into counter-clockwise triangles by ear
/// clipping. Appends to `out`; false when no ear is left before the end (a crossing polygon).
bool Triangulate(std::span<const b2Vec2> points, std::vector<std::array<b2Vec2, 3>>& out);

}  // namespace engine
