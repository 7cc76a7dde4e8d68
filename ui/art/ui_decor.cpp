#include "ui/art/ui_decor.h"

#include <array>
#include <iterator>
#include <span>
#include <cmath>
#include <vector>

#include "ui/art/ui_palette.h"
#include "ui/art/ui_shapes.h"

namespace ui_art {

using engine::Color;
using engine::Paint;
using engine::Raster;
using engine::Vec2;

namespace {

std::array<Vec2, 10> StarPoints(Vec2 c, float outer, float inner) {
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = (-90 + i * 36) * engine::kDegToRad;
        const float r = i % 2 == 0 ? outer : inner;
        pts[i] = c + Vec2{std::cos(a), std::sin(a)} * r;
    }
    return pts;
}

void Closed(Raster& r, std::span<const Vec2> pts, float thickness, const Paint& paint) {
    std::vector<Vec2> loop(pts.begin(), pts.end());
    loop.push_back(loop.front());
    r.DrawPolyline(loop, thickness, paint);
}

}  // namespace

Raster PaintStar(int size) {
    const float s = float(size);
    const Vec2 c{s * 0.5f, s * 0.53f};
    Raster shape(size, size);
    const auto outer = StarPoints(c, s * 0.42f, s * 0.2f);
    // The outline is a fat stroke under the face, which also rounds the points.
    Closed(shape, outer, s * 0.09f, Paint::Solid(kGoldDark));
    shape.FillPolygon(outer, Paint::Solid(kGoldDark));
    const auto face = StarPoints(c, s * 0.37f, s * 0.175f);
    shape.FillPolygon(face, Paint::Linear({0, s * 0.15f}, kGoldLight, {0, s * 0.85f}, kGold));
    Closed(shape, face, s * 0.03f, Paint::Linear({0, s * 0.15f}, kGoldLight, {0, s * 0.85f}, kGold));
    // A glint on the upper left arm.
    shape.FillEllipse({s * 0.4f, s * 0.4f}, {s * 0.07f, s * 0.045f}, Paint::Solid(kWhite.WithAlpha(0.75f)));
    return WithShadow(shape, s * 0.04f, s * 0.05f, kInk.WithAlpha(0.4f));
}

Raster PaintShine(int size) {
    const float s = float(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    Raster rays(size, size);
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float a = i * (360.0f / kRays) * engine::kDegToRad, half = 7 * engine::kDegToRad;
        const Vec2 p1 = c + Vec2{std::cos(a - half), std::sin(a - half)} * (s * 0.5f);
        const Vec2 p2 = c + Vec2{std::cos(a + half), std::sin(a + half)} * (s * 0.5f);
        const Vec2 tri[] = {c, p1, p2};
        rays.FillPolygon(tri, Paint::Radial(c, s * 0.5f, kGoldLight.WithAlpha(0.9f), kGoldLight.WithAlpha(0)));
    }
    rays.FillCircle(c, s * 0.3f, Paint::Radial(c, s * 0.3f, kWhite.WithAlpha(0.8f), kGoldLight.WithAlpha(0)));
    return rays;
}

Vec2 ConfettiSize(int index) {
    switch (index % 3) {
        case 0: return {22, 44};
        case 1: return {30, 30};
        default: return {48, 28};
    }
}

Raster PaintConfetti(int index) {
    const Color c = kConfetti[index % std::size(kConfetti)];
    const Paint paint = Paint::Linear({0, 0}, Color::Lerp(c, kWhite, 0.3f), {0, 40}, c);
    const Vec2 size = ConfettiSize(index);
    Raster r(static_cast<int>(size.x), static_cast<int>(size.y));
    switch (index % 3) {
        case 0: {
            r.FillRoundRect(2, 2, 18, 40, 4, paint);
            return r;
        }
        case 1: {
            r.FillCircle({15, 15}, 12, paint);
            return r;
        }
        default: {
            const Vec2 wave[] = {{6, 20}, {16, 8}, {26, 20}, {36, 8}, {42, 14}};
            r.DrawPolyline(wave, 8, paint);
            return r;
        }
    }
}

Raster PaintTimerRing(int size) {
    const float s = float(size);
    const Vec2 c{s * 0.5f, s * 0.5f};
    Raster shape(size, size);
    const float outer = s * 0.5f - kShadowMargin;
    shape.FillCircle(c, outer, Paint::Linear({0, 0}, kGoldLight, {0, s}, kGoldDark));
    shape.FillCircle(c, outer * 0.84f, Paint::Linear({0, 0}, Color::Hex(0x4A5A80), {0, s}, Color::Hex(0x262F48)));
    shape.StrokeCircle(c, outer * 0.84f, 4, Paint::Solid(kInk.WithAlpha(0.5f)));
    shape.StrokeCircle(c, outer - 1.5f, 3, Paint::Solid(kInk.WithAlpha(0.35f)));
    return WithShadow(shape, 8, 14);
}

}  // namespace ui_art
