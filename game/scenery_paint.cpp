// The world-unit canvas and the shapes several scenery pictures share (hills, clouds).
#include "game/scenery_paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace scenery {

namespace {

/// Set while MeasurePicture runs a painter on this thread; painters may run on a worker too.
thread_local bool measuring = false;
// Written by the Canvas constructor and read by MeasurePicture. Being per thread, they keep a
// measurement on one thread from mixing with another's.
thread_local int measuredWidth = 0, measuredHeight = 0;

// Rounds to the nearest pixel: 0.84 units at 64 pixels per unit is 53.76, so 54. Painting and
// measuring share it, which keeps a measured layout equal to the painted size.
int Pixels(float units, float ppu) { return static_cast<int>(std::lround(units * ppu)); }

}  // namespace

// While measuring, the raster stays empty and only the size is noted; a painter that made two
// canvases would report the later one. The corner and scale are set either way, so P and S still
// work.
Canvas::Canvas(Vec2 topLeft, Vec2 size, float ppu)
    : raster_(measuring ? Raster() : Raster(Pixels(size.x, ppu), Pixels(size.y, ppu))),
      topLeft_(topLeft),
      ppu_(ppu) {
    if (measuring) {
        measuredWidth = Pixels(size.x, ppu);
        measuredHeight = Pixels(size.y, ppu);
    }
}

// Moves the pixels out, so it belongs after the last drawing call.
Raster Canvas::Take() { return std::move(raster_); }

// Runs the whole painter, drawing calls included, against an empty raster. The sizes are zeroed
// first so that an earlier result cannot show through, and the pivot comes from the returned
// picture.
PictureLayout MeasurePicture(Picture (*paint)(float ppu), float ppu) {
    measuring = true;
    measuredWidth = measuredHeight = 0;
    const Picture picture = paint(ppu);
    measuring = false;
    return {measuredWidth, measuredHeight, picture.pivot};
}

void Canvas::Rect(Vec2 min, Vec2 max, const Paint& paint) { RoundRect(min, max, 0, paint); }

void Canvas::RoundRect(Vec2 min, Vec2 max, float radius, const Paint& paint) {
    // Pixel y runs downward, so the rectangle starts at its upper-left world corner. With the
    // canvas corner at (-0.5, 0.5) and 100 pixels per unit, a square from -0.46 to 0.46 starts at
    // pixel (4, 4) and is 92 wide.
    const Vec2 a = P({min.x, max.y});
    raster_.FillRoundRect(a.x, a.y, S(max.x - min.x), S(max.y - min.y), S(radius), paint);
}

void Canvas::StrokeRoundRect(Vec2 min, Vec2 max, float radius, float thickness, const Paint& paint) {
    const Vec2 a = P({min.x, max.y});
    raster_.StrokeRoundRect(a.x, a.y, S(max.x - min.x), S(max.y - min.y), S(radius), S(thickness), paint);
}

void Canvas::Circle(Vec2 c, float r, const Paint& paint) { raster_.FillCircle(P(c), S(r), paint); }

void Canvas::Ellipse(Vec2 c, Vec2 radii, const Paint& paint) {
    raster_.FillEllipse(P(c), {S(radii.x), S(radii.y)}, paint);
}

void Canvas::Line(Vec2 a, Vec2 b, float thickness, const Paint& paint) {
    raster_.DrawLine(P(a), P(b), S(thickness), paint);
}

void Canvas::Polygon(std::span<const Vec2> world, const Paint& paint) {
    // The buffer is kept between calls to reuse its memory; without the clear, the previous
    // polygon's points would join this one.
    scratch_.clear();
    for (Vec2 p : world) scratch_.push_back(P(p));
    raster_.FillPolygon(scratch_, paint);
}

Paint Canvas::Vertical(float yTop, Color top, float yBottom, Color bottom) const {
    return Paint::Linear(P({0, yTop}), top, P({0, yBottom}), bottom);
}

Paint Canvas::Radial(Vec2 c, float r, Color inner, Color outer) const { return Paint::Radial(P(c), S(r), inner, outer); }

float HillY(float x, float base, std::span<const Wave> waves) {
    float y = base;
    // Phase shifts x in world units. With amplitude 1, wavelength 4 and phase 1, x = 0 gives
    // sin(π/2), a crest 1 above the base.
    for (const Wave& w : waves) y += w.amplitude * std::sin((x + w.phase) / w.wavelength * 2 * engine::kPi);
    return y;
}

std::vector<Vec2> HillOutline(float x0, float x1, float base, float floorY, std::span<const Wave> waves) {
    std::vector<Vec2> points;
    constexpr float kStep = 0.2f;
    // The half step of slack keeps the last point when rounding errors add up. The last sample may
    // therefore pass x1 slightly: from 0 to 0.95 it lands at 1.0.
    for (float x = x0; x <= x1 + kStep * 0.5f; x += kStep) points.push_back({x, HillY(x, base, waves)});
    points.push_back({x1, floorY});
    points.push_back({x0, floorY});
    return points;
}

void PaintGrassTufts(Canvas& canvas, float base, std::span<const Wave> waves, const Tufts& tufts) {
    Random rnd(tufts.seed);
    const Color color = tufts.color;
    for (float x = tufts.x0; x < tufts.x1; x += rnd.Range(0.25f, 0.6f)) {
        // Roots sit a little below the outline so no gap opens under a blade on a slope.
        const float y = HillY(x, base, waves) - 0.04f;
        const float h = tufts.height * rnd.Range(0.6f, 1.2f);
        for (int blade = -1; blade <= 1; ++blade) {
            // Outer blades lean away from the middle one: the right tip ends 0.10 to 0.16 beyond
            // the tuft's x.
            const float lean = blade * 0.07f + rnd.Range(-0.03f, 0.03f);
            const std::array<Vec2, 3> tri{Vec2{x + blade * 0.06f - 0.045f, y}, Vec2{x + blade * 0.06f + 0.045f, y},
                                          Vec2{x + blade * 0.06f + lean, y + h * (blade == 0 ? 1.0f : 0.75f)}};
            canvas.Polygon(tri, Paint::Solid(color));
        }
    }
}

void PaintCloud(Canvas& canvas, Vec2 c, float scale, Color tint) {
    // Puffs as (x, y, radius) around the centre, flat underneath.
    constexpr std::array<std::array<float, 3>, 6> kPuffs{{{-1.05f, -0.1f, 0.55f},
                                                           {-0.45f, 0.25f, 0.75f},
                                                           {0.35f, 0.35f, 0.85f},
                                                           {1.05f, 0.0f, 0.6f},
                                                           {0.0f, -0.2f, 0.6f},
                                                           {-0.2f, 0.05f, 0.7f}}};
    const Color light = tint;
    const Color shade = Color::Lerp(tint, Color::Hex(0x9DB8D8), 0.3f);
    // All shaded discs go down before any lit one; in a single loop a later puff's shade would
    // cover its lit neighbours. At scale 1 the largest puff shows about 0.18 of shade below and
    // none above.
    for (const auto& p : kPuffs) {
        const Vec2 at = c + Vec2{p[0], p[1] - 0.08f} * scale;
        canvas.Circle(at, p[2] * scale, Paint::Solid(shade));
    }
    for (const auto& p : kPuffs) {
        const Vec2 at = c + Vec2{p[0], p[1] + 0.04f} * scale;
        canvas.Circle(at, p[2] * scale * 0.93f, canvas.Radial(at + Vec2{-0.15f, 0.25f} * scale, p[2] * scale * 1.3f,
                                                              light, Color::Lerp(light, shade, 0.35f)));
    }
}

}  // namespace scenery
