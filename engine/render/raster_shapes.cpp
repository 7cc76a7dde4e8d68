// Anti-aliased shapes on the raster, each described by its signed distance (negative inside, in
// pixels): a pixel's coverage is how far its centre lies inside the edge, clamped to one pixel.
#include <algorithm>
#include <cmath>

#include "engine/render/raster.h"

namespace engine {
namespace {

// Turns distance into a one-pixel ramp: a pixel centre on the edge gets 0.5, one half a pixel
// inside gets 1, and one half a pixel outside gets 0. A distance of 0.2 gives 0.3.
float CoverageOf(float signedDistance) { return Clamp01(0.5f - signedDistance); }

float CircleDistance(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

/// An approximation that is exact on the axes and close elsewhere, good enough for a one-pixel edge.
float EllipseDistance(Vec2 p, Vec2 c, Vec2 radii) {
    // The floor keeps the divisions below finite when a radius is zero or negative.
    const float rx = std::max(radii.x, 1e-3f), ry = std::max(radii.y, 1e-3f);
    const Vec2 d = p - c;
    const float k0 = Vec2{d.x / rx, d.y / ry}.Length();
    const float k1 = Vec2{d.x / (rx * rx), d.y / (ry * ry)}.Length();
    // At the centre both lengths are zero and the quotient would be 0/0, so the depth to the
    // nearest edge is returned instead.
    if (k1 < 1e-6f) return -std::min(rx, ry);
    // With radii 10 and 5 and a point 12 to the right, k0 is 1.2 and k1 is 0.12, giving 1.2 * 0.2
    // / 0.12 = 2, the true distance.
    return k0 * (k0 - 1) / k1;
}

// Expects radius between 0 and the smaller half-size, which the callers ensure by clamping. q is
// measured from the corner circle's centre: its positive part gives the distance outside that
// inner box, its larger negative component the depth inside. For half 10 by 5, radius 2 and a
// point 10 to the right, q is (2, -3) and the result 2 + 0 - 2 = 0, on the edge.
float RoundRectDistance(Vec2 p, Vec2 center, Vec2 half, float radius) {
    const Vec2 q{std::abs(p.x - center.x) - (half.x - radius), std::abs(p.y - center.y) - (half.y - radius)};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.LengthSquared();
    // Clamping t to the ends gives lines round caps. A zero-length segment uses t = 0, so it
    // measures the distance to a and avoids dividing by zero.
    const float t = len2 > 0 ? Clamp01(Vec2::Dot(p - a, ab) / len2) : 0;
    return (p - (a + ab * t)).Length();
}

}  // namespace

template <class Coverage>
void Raster::PaintCoverage(float x0, float y0, float x1, float y1, const Paint& paint, Coverage&& coverage) {
    // One extra pixel on each side catches the anti-aliased fringe.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    // Clamping to the last column and row keeps writes inside the raster; a shape wholly outside,
    // or an empty raster, leaves an empty range and the loops do nothing.
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y) {
        const float py = y + 0.5f;
        for (int x = ix0; x <= ix1; ++x) {
            const float px = x + 0.5f;
            const float cov = coverage(Vec2{px, py});
            if (cov > 0) BlendPixel(x, y, paint.At(px, py), cov, paint.blend);
        }
    }
}

// Radius 0 keeps fractional edges soft: a left edge at 10.25 lies 0.25 from the centre of pixel
// 10, which gets coverage 0.75.
void Raster::FillRect(float x, float y, float w, float h, const Paint& paint) {
    FillRoundRect(x, y, w, h, 0, paint);
}

void Raster::FillCircle(Vec2 c, float r, const Paint& paint) {
    PaintCoverage(c.x - r, c.y - r, c.x + r, c.y + r, paint,
                  [&](Vec2 p) { return CoverageOf(CircleDistance(p, c, r)); });
}

// The absolute distance folds inside and outside together, so subtracting h leaves a band centred
// on the outline: r = 10 and thickness 4 paint from 8 to 12. The bounds grow by h to match.
void Raster::StrokeCircle(Vec2 c, float r, float thickness, const Paint& paint) {
    const float h = thickness * 0.5f, e = r + h;
    PaintCoverage(c.x - e, c.y - e, c.x + e, c.y + e, paint,
                  [&](Vec2 p) { return CoverageOf(std::abs(CircleDistance(p, c, r)) - h); });
}

void Raster::FillEllipse(Vec2 c, Vec2 radii, const Paint& paint) {
    PaintCoverage(c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y, paint,
                  [&](Vec2 p) { return CoverageOf(EllipseDistance(p, c, radii)); });
}

void Raster::StrokeEllipse(Vec2 c, Vec2 radii, float thickness, const Paint& paint) {
    const float h = thickness * 0.5f;
    PaintCoverage(c.x - radii.x - h, c.y - radii.y - h, c.x + radii.x + h, c.y + radii.y + h, paint,
                  [&](Vec2 p) { return CoverageOf(std::abs(EllipseDistance(p, c, radii)) - h); });
}

void Raster::FillRoundRect(float x, float y, float w, float h, float radius, const Paint& paint) {
    if (w <= 0 || h <= 0) return;
    const Vec2 half{w * 0.5f, h * 0.5f}, center{x + half.x, y + half.y};
    // A radius above the smaller half-size would break the distance function, so a 20 by 10
    // rectangle asked for radius 8 gets 5.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    PaintCoverage(x, y, x + w, y + h, paint,
                  [&](Vec2 p) { return CoverageOf(RoundRectDistance(p, center, half, r)); });
}

void Raster::StrokeRoundRect(float x, float y, float w, float h, float radius, float thickness,
                             const Paint& paint) {
    if (w <= 0 || h <= 0) return;
    const Vec2 half{w * 0.5f, h * 0.5f}, center{x + half.x, y + half.y};
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y)), t = thickness * 0.5f;
    PaintCoverage(x - t, y - t, x + w + t, y + h + t, paint,
                  [&](Vec2 p) { return CoverageOf(std::abs(RoundRectDistance(p, center, half, r)) - t); });
}

void Raster::DrawLine(Vec2 a, Vec2 b, float thickness, const Paint& paint) {
    const Vec2 ends[2] = {a, b};
    DrawPolyline(ends, thickness, paint);
}

void Raster::DrawPolyline(std::span<const Vec2> points, float thickness, const Paint& paint) {
    if (points.empty()) return;
    const float h = thickness * 0.5f;
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    PaintCoverage(x0 - h, y0 - h, x1 + h, y1 + h, paint, [&](Vec2 p) {
        // The union of the capsules: the nearest segment decides, so overlaps are painted once.
        float d = (p - points[0]).Length();
        for (size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return CoverageOf(d - h);
    });
}

}  // namespace engine
