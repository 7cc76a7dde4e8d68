/*
 * Classifies and splits outlines, and guards the one place where points become a Box2D polygon.
 * The tests rest on the sign of a cross product, so the winding is worked out first: IsConvex
 * multiplies by it, while Triangulate reverses a clockwise ring.
 */
#include "engine/physics/polygon_geometry.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/shape_builder.h"

namespace engine {
namespace {

// Positive when b lies to the left of the line from o to a, zero when the three are in line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    // Needs a counter-clockwise triangle; a point on an edge or corner counts as inside.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float SignedArea2(std::span<const b2Vec2> points) {
    float area = 0;
    const size_t n = points.size();
    // The modulo closes the outline. A unit square from (0,0) counter-clockwise adds 0 + 1 + 1 + 0
    // = 2, twice its area.
    for (size_t i = 0; i < n; ++i) area += b2Cross(points[i], points[(i + 1) % n]);
    return area;
}

bool IsConvex(std::span<const b2Vec2> points) {
    const size_t n = points.size();
    if (n < 3) return false;
    const float sign = SignedArea2(points) >= 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        if (sign * Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) < 0) return false;
    }
    return true;
}

bool Triangulate(std::span<const b2Vec2> points, std::vector<std::array<b2Vec2, 3>>& out) {
    std::vector<b2Vec2> ring(points.begin(), points.end());
    if (SignedArea2(ring) < 0) std::reverse(ring.begin(), ring.end());
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const b2Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                const b2Vec2 p = ring[j];
                // The ear's own corners are skipped by index, since InTriangle would count them as
                // inside.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                empty = !InTriangle(p, a, b, c);
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + long(i));
            // Ends the search for this pass: after the erase, n and the indices no longer fit the
            // ring.
            clipped = true;
        }
        if (!clipped) return false;
    }
    // A flat remainder adds no triangle, yet the split still counts as complete.
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0) out.push_back({ring[0], ring[1], ring[2]});
    return true;
}

bool IsAcceptedConvex(const b2Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    // Box2D welds points closer than half a linear slop, then needs three left and some area.
    const float weld = 0.5f * b2_linearSlop;
    b2Vec2 kept[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!points[i].IsValid()) return false;
        bool unique = true;
        for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(points[i], kept[j]) >= weld * weld;
        if (unique) kept[n++] = points[i];
    }
    if (n < 3) return false;
    // The hull's area is at least that of the largest triangle of kept points.
    float best = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Cross gives twice a triangle's area, so the limit below applies to the doubled
            // value. With Box2D's default of 8 vertices this is at most 56 triples.
            for (int k = j + 1; k < n; ++k) best = std::max(best, std::fabs(Cross(kept[i], kept[j], kept[k])));
        }
    }
    return best > 1e-5f;
}

bool ShapeBuilder::AddConvex(const b2Vec2* points, int count, float radius) {
    // Tested before Set, because Box2D asserts on degenerate points instead of reporting them; the
    // caller gets false and no fixture is added.
    if (!IsAcceptedConvex(points, count)) return false;
    b2PolygonShape shape;
    shape.Set(points, count);
    shape.m_radius = std::max(radius, b2_polygonRadius);
    Add(shape);
    return true;
}

}  // namespace engine
