// Plain geometry of the UI layer: axis-aligned rectangles and the 2D affine maps that take an
// element's local space (canvas units, y up, origin at its pivot) to screen pixels (y down).
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

/// A rectangle by its minimum corner and its size. In canvas space the minimum corner is the
/// bottom-left one; in screen space it is the top-left one.
struct UIRect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    /// Edges included, so a point on the shared edge of two touching rects hits both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    constexpr bool operator==(const UIRect&) const = default;

    /// The overlap of two rects; zero-sized (not negative) when they do not meet.
    static UIRect Intersect(const UIRect& a, const UIRect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

/// p' = [a c; b d] p + (tx, ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// A direction: no translation.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// `*this` after `o`: (A * B)(p) = A(B(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    /// False (and `out` untouched) when the map is degenerate, e.g. a zero scale.
    bool Invert(Affine2& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        const float id = 1.0f / det;
        out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
        return true;
    }

    /// Scales by `s`, then rotates `degrees` counter-clockwise (in a y-up space).
    static Affine2 RotateScale(float degrees, Vec2 s) {
        if (degrees == 0) return {s.x, 0, 0, s.y, 0, 0};
        const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, 0, 0};
    }
};

/// The screen-space bounding box of a local rect under `m`.
inline UIRect BoundsOf(const Affine2& m, const UIRect& local) {
    const Vec2 p[4] = {m.Apply(local.min()), m.Apply({local.x, local.y + local.h}), m.Apply(local.max()),
                       m.Apply({local.x + local.w, local.y})};
    float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
