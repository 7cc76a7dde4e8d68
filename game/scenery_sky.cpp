// The outdoor backdrops: a sunny meadow, a canyon at dusk with a chasm in the middle, and a
// moonlit night. Each is a sky, soft far shapes and a ground band whose top is at kGroundY.
#include <array>
#include <cmath>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

// The halo goes first and the disc over it. The halo reaches 3.8 radii out and ends in its own
// colour at alpha 0, so it melts into the sky without an edge. The disc's gradient is centred up
// and to the left, which puts the brightest spot off centre.
void Sun(Canvas& c, Vec2 at, float radius, Color glow, Color inner, Color outer) {
    c.Circle(at, radius * 3.8f, c.Radial(at, radius * 3.8f, glow, glow.WithAlpha(0)));
    c.Circle(at, radius, c.Radial(at + Vec2{-0.2f, 0.2f} * radius, radius * 1.1f, inner, outer));
}

// Fills everything from the wavy line around `base` down to the bottom of the frame, so each call
// hides the lower part of what was painted before it. Far hills must therefore come first and the
// ground last.
void Hills(Canvas& c, float base, std::span<const Wave> waves, const Paint& paint) {
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, base, kBackdropMin.y, waves), paint);
}

/// A round little tree standing at (x, y).
void Tree(Canvas& c, float x, float y, float size, Color leaves, Color trunk) {
    // The trunk ends at 0.9 of `size` while the crown's lower edge is at 1.15 - 0.55 = 0.6, so the
    // leaves painted next cover its top end.
    c.Line({x, y}, {x, y + size * 0.9f}, size * 0.16f, Paint::Solid(trunk));
    const Vec2 crown{x, y + size * 1.15f};
    c.Circle(crown, size * 0.55f, Paint::Solid(leaves));
    c.Circle(crown + Vec2{-0.15f, 0.15f} * size, size * 0.3f, Paint::Solid(Color::Lerp(leaves, Hex(0xFFFFFF), 0.18f)));
}

void Bush(Canvas& c, Vec2 at, float size, Color dark, Color light) {
    // Each row is x offset, y offset and radius in multiples of `size`. The lowest blob reaches
    // 0.1 - 0.4 = -0.3, so a bush extends a little below `at` and its foot sinks into the ground.
    constexpr std::array<std::array<float, 3>, 5> kBlobs{
        {{-0.55f, 0.25f, 0.42f}, {0.0f, 0.45f, 0.55f}, {0.55f, 0.28f, 0.45f}, {-0.25f, 0.1f, 0.4f}, {0.3f, 0.1f, 0.4f}}};
    for (const auto& b : kBlobs) c.Circle(at + Vec2{b[0], b[1]} * size, b[2] * size, Paint::Solid(dark));
    // A second pass, because in a single loop a later dark blob would cover the highlight of its
    // neighbour.
    for (const auto& b : kBlobs) {
        const Vec2 p = at + Vec2{b[0] - 0.08f, b[1] + 0.1f} * size;
        c.Circle(p, b[2] * size * 0.62f, Paint::Solid(light));
    }
}

void Flowers(Canvas& c, float y, uint32_t seed) {
    // A fixed seed gives the same flowers on each painting. The braces below draw x before y, and
    // adding or moving a draw shifts the flowers that follow.
    Random rnd(seed);
    constexpr std::array<unsigned, 3> kPetals{0xFFFFFF, 0xFFE066, 0xFF9FB5};
    for (int i = 0; i < 26; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), y - rnd.Range(0.2f, 2.6f)};
        const float r = rnd.Range(0.05f, 0.09f);
        c.Circle(at, r, Paint::Solid(Hex(kPetals[size_t(i) % kPetals.size()])));
        c.Circle(at, r * 0.4f, Paint::Solid(Hex(0xF5A623)));
    }
}

}  // namespace

Picture PaintMeadow(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(11, Hex(0x3D9BE3), -5, Hex(0xCFF0FF)));
    Sun(c, {3.6f, 7.4f}, 0.95f, Hex(0xFFF7CF, 0.7f), Hex(0xFFFBE3), Hex(0xFFDD6E));
    const Color white = Hex(0xFFFFFF);
    PaintCloud(c, {-3.7f, 6.6f}, 1.0f, white);
    PaintCloud(c, {5.6f, 3.6f}, 0.7f, white);
    PaintCloud(c, {-5.6f, 1.0f}, 0.55f, white);
    PaintCloud(c, {1.0f, -1.8f}, 0.65f, white);
    // Haze over the sky, sun and clouds but behind the hills. It starts at alpha 0 right at the
    // rectangle's top edge, so no line shows there, and the hills painted next cover its lower
    // edge.
    c.Rect({kBackdropMin.x, -6}, {kBackdropMax.x, -1.5f}, c.Vertical(-1.5f, white.WithAlpha(0), -4.6f, white.WithAlpha(0.55f)));

    constexpr std::array<Wave, 2> kFar{{{0.55f, 7.5f, 0.0f}, {0.22f, 3.1f, 1.0f}}};
    Hills(c, -4.4f, kFar, Paint::Solid(Hex(0xAEDFBE)));
    constexpr std::array<Wave, 2> kMid{{{0.6f, 9.0f, 2.2f}, {0.18f, 2.7f, 0.4f}}};
    Hills(c, -5.7f, kMid, c.Vertical(-5.0f, Hex(0x8BD07F), -7.4f, Hex(0x6CB862)));
    for (float x : {-5.2f, -4.4f, 3.6f, 4.5f, 5.1f}) {
        // HillY needs the same base and waves as the Hills call above, or the trees would float or
        // sink; the extra 0.1 buries the foot. The outermost trees, at -5.2 and 5.1, get size 0.55
        // and the other three 0.7.
        Tree(c, x, HillY(x, -5.7f, kMid) - 0.1f, x > 4.8f || x < -5 ? 0.55f : 0.7f, Hex(0x4E9F4A), Hex(0x7A5533));
    }
    constexpr std::array<Wave, 2> kGround{{{0.12f, 4.0f, 0.0f}, {0.05f, 1.3f, 0.7f}}};
    Hills(c, kGroundY, kGround, c.Vertical(kGroundY + 0.2f, Hex(0x66BC50), -12, Hex(0x3A7E33)));
    // A lighter strip from the ground line down to a flat edge 0.14 below kGroundY; the next call
    // repeats the waves 0.14 lower and trims it to follow the ground. Where the line dips by 0.1
    // the strip is only 0.04 thick and the first fill shows beneath it, so all three layers are
    // needed.
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, kGroundY, kGroundY - 0.14f, kGround), Paint::Solid(Hex(0x86D46A)));
    Hills(c, kGroundY - 0.14f, kGround, c.Vertical(kGroundY, Hex(0x5DB249), -12, Hex(0x3A7E33)));
    PaintGrassTufts(c, kGroundY, kGround, {kBackdropMin.x, kBackdropMax.x, 0.26f, Hex(0x7CCB60), 3});
    Bush(c, {-6.0f, kGroundY - 0.1f}, 1.1f, Hex(0x3F8C3B), Hex(0x58AD4B));
    Bush(c, {6.3f, kGroundY - 0.15f}, 0.9f, Hex(0x3F8C3B), Hex(0x58AD4B));
    Flowers(c, kGroundY, 9);
    return {c.Take(), BackdropPivot()};
}

Picture PaintDusk(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    // The sky is two gradients that meet at y = 2 in the same colour. The lower one overlaps by
    // 0.02 so that no seam shows between them; change the shared colour in both.
    c.Rect({kBackdropMin.x, 2}, kBackdropMax, c.Vertical(12, Hex(0x2A2A6E), 2, Hex(0xB75C8A)));
    c.Rect(kBackdropMin, {kBackdropMax.x, 2.02f}, c.Vertical(2, Hex(0xB75C8A), -5.5f, Hex(0xFFB767)));
    // The disc spans x from -1.4 to 0.8, which fits the gap between the mesas that end at -2.0 and
    // begin at 1.8.
    Sun(c, {-0.3f, -3.4f}, 1.1f, Hex(0xFFD27A, 0.5f), Hex(0xFFF4C2), Hex(0xFFB347));
    // Long thin clouds catching the last light.
    Random rnd(21);
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{rnd.Range(-6.5f, 6.5f), rnd.Range(-1.5f, 8.5f)};
        const Vec2 radii{rnd.Range(1.2f, 2.6f), rnd.Range(0.09f, 0.18f)};
        c.Ellipse(at, radii, Paint::Solid(Hex(0xF7A0A8, rnd.Range(0.35f, 0.6f))));
    }
    // Distant flat-topped mesas.
    const std::array<Vec2, 8> mesaL{Vec2{-7.5f, -3.9f}, Vec2{-6.2f, -3.9f}, Vec2{-5.7f, -2.8f}, Vec2{-3.6f, -2.8f},
                                    Vec2{-3.0f, -4.0f}, Vec2{-2.0f, -4.3f}, Vec2{-2.0f, -9}, Vec2{-7.5f, -9}};
    const std::array<Vec2, 8> mesaR{Vec2{1.8f, -4.4f}, Vec2{2.6f, -3.5f}, Vec2{3.4f, -2.2f}, Vec2{5.6f, -2.2f},
                                    Vec2{6.1f, -3.3f}, Vec2{7.5f, -3.5f}, Vec2{7.5f, -9}, Vec2{1.8f, -9}};
    c.Polygon(mesaL, Paint::Solid(Hex(0x9A5486)));
    c.Polygon(mesaR, Paint::Solid(Hex(0x9A5486)));
    constexpr std::array<Wave, 2> kFar{{{0.35f, 5.0f, 0.3f}, {0.12f, 1.7f, 0.0f}}};
    Hills(c, -5.4f, kFar, Paint::Solid(Hex(0x6E3A6E)));
    // Birds.
    for (Vec2 b : {Vec2{-4.2f, 4.6f}, Vec2{-3.6f, 5.0f}, Vec2{-3.1f, 4.5f}}) {
        const std::array<Vec2, 3> wing{b + Vec2{-0.18f, 0.08f}, b, b + Vec2{0.18f, 0.08f}};
        // This draws on the raster directly, so the points and the line width have to be converted
        // with P and S first; the Canvas calls elsewhere take picture coordinates.
        c.raster().DrawPolyline(std::array<Vec2, 3>{c.P(wing[0]), c.P(wing[1]), c.P(wing[2])}, c.S(0.035f),
                                Paint::Solid(Hex(0x3A2350)));
    }
    // The chasm between two cliffs, and the cliffs with their strata and dry grass rims.
    c.Rect({-1.6f, kBackdropMin.y}, {1.6f, kGroundY}, c.Vertical(kGroundY, Hex(0x4A2346), kBackdropMin.y, Hex(0x14081C)));
    const Paint rock = c.Vertical(kGroundY, Hex(0x9C4F3E), -12, Hex(0x4A2030));
    const std::array<Vec2, 7> cliffL{Vec2{kBackdropMin.x, kGroundY + 0.05f}, Vec2{-1.9f, kGroundY + 0.05f}, Vec2{-1.35f, kGroundY - 0.4f},
                                     Vec2{-1.6f, -8.6f}, Vec2{-1.2f, -9.8f}, Vec2{-1.5f, kBackdropMin.y}, Vec2{kBackdropMin.x, kBackdropMin.y}};
    const std::array<Vec2, 7> cliffR{Vec2{kBackdropMax.x, kGroundY + 0.05f}, Vec2{1.9f, kGroundY + 0.05f}, Vec2{1.4f, kGroundY - 0.5f},
                                     Vec2{1.7f, -8.9f}, Vec2{1.3f, -10.1f}, Vec2{1.6f, kBackdropMin.y}, Vec2{kBackdropMax.x, kBackdropMin.y}};
    c.Polygon(cliffL, rock);
    c.Polygon(cliffR, rock);
    // The strata stop at -1.7 and 1.8, just short of where the faces lie furthest back, -1.6 and
    // 1.7, so no line hangs over the chasm.
    for (float y = kGroundY - 0.7f; y > kBackdropMin.y; y -= 0.75f) {
        c.Line({kBackdropMin.x, y}, {-1.7f, y - 0.05f}, 0.05f, Paint::Solid(Hex(0x5E2A36, 0.6f)));
        c.Line({1.8f, y + 0.1f}, {kBackdropMax.x, y}, 0.05f, Paint::Solid(Hex(0x5E2A36, 0.6f)));
    }
    constexpr std::array<Wave, 1> kRim{{{0.04f, 1.5f, 0.0f}}};
    PaintGrassTufts(c, kGroundY + 0.05f, kRim, {kBackdropMin.x, -2.0f, 0.22f, Hex(0xD99A52), 5});
    PaintGrassTufts(c, kGroundY + 0.05f, kRim, {2.0f, kBackdropMax.x, 0.22f, Hex(0xD99A52), 6});
    // The rim bands come after the tufts to cover their roots, and reach in to 1.85 on each side,
    // 0.05 past the cliff's top corner at 1.9.
    c.Rect({kBackdropMin.x, kGroundY - 0.06f}, {-1.85f, kGroundY + 0.06f}, Paint::Solid(Hex(0xC9844A)));
    c.Rect({1.85f, kGroundY - 0.06f}, {kBackdropMax.x, kGroundY + 0.06f}, Paint::Solid(Hex(0xC9844A)));
    return {c.Take(), BackdropPivot()};
}

Picture PaintNight(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(12, Hex(0x0A1031), -5, Hex(0x2E4282)));
    Random rnd(7);
    // Stars go down to y = -4; the moon and hills painted later cover those behind them.
    for (int i = 0; i < 150; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), rnd.Range(-4.0f, kBackdropMax.y)};
        const float r = rnd.Range(0.015f, 0.055f);
        c.Circle(at, r, Paint::Solid(Hex(0xFFFFFF, rnd.Range(0.35f, 0.95f))));
    }
    for (Vec2 s : {Vec2{4.6f, 8.7f}, Vec2{-1.2f, 5.3f}, Vec2{5.6f, 1.4f}, Vec2{-5.7f, 3.2f}, Vec2{2.2f, 10.1f}}) {
        c.Circle(s, 0.32f, c.Radial(s, 0.32f, Hex(0xCFE0FF, 0.5f), Hex(0xCFE0FF, 0)));
        c.Line(s + Vec2{-0.22f, 0}, s + Vec2{0.22f, 0}, 0.03f, Paint::Solid(Hex(0xFFFFFF, 0.8f)));
        c.Line(s + Vec2{0, -0.22f}, s + Vec2{0, 0.22f}, 0.03f, Paint::Solid(Hex(0xFFFFFF, 0.8f)));
        c.Circle(s, 0.05f, Paint::Solid(Hex(0xFFFFFF)));
    }
    const Vec2 moon{4.45f, 4.05f};
    Sun(c, moon, 0.95f, Hex(0xBFD0FF, 0.3f), Hex(0xFFFBEA), Hex(0xE6DDB5));
    // Offsets from the moon's centre and a radius. The first spot reaches furthest, about 0.39 +
    // 0.2 = 0.59, well within the disc's 0.95.
    for (const auto& [dx, dy, r] : std::array<std::array<float, 3>, 4>{
             {{0.3f, 0.25f, 0.2f}, {-0.35f, -0.2f, 0.15f}, {0.15f, -0.45f, 0.1f}, {-0.2f, 0.45f, 0.08f}}}) {
        c.Circle(moon + Vec2{dx, dy}, r, Paint::Solid(Hex(0xD5CB9F, 0.7f)));
    }
    constexpr std::array<Wave, 2> kFar{{{0.7f, 8.0f, 1.0f}, {0.2f, 2.9f, 0.3f}}};
    Hills(c, -4.6f, kFar, Paint::Solid(Hex(0x24346A)));
    constexpr std::array<Wave, 2> kMid{{{0.5f, 6.0f, 3.0f}, {0.15f, 2.1f, 0.0f}}};
    Hills(c, -5.9f, kMid, Paint::Solid(Hex(0x1A2752)));
    // Leaves and trunk share one dark blue, so the trees read as silhouettes against the slightly
    // lighter hill.
    for (float x : {-4.8f, 4.0f, 4.7f}) Tree(c, x, HillY(x, -5.9f, kMid) - 0.1f, 0.6f, Hex(0x15204A), Hex(0x15204A));
    constexpr std::array<Wave, 2> kGround{{{0.1f, 4.0f, 1.0f}, {0.05f, 1.3f, 0.2f}}};
    Hills(c, kGroundY, kGround, c.Vertical(kGroundY, Hex(0x1F4140), -12, Hex(0x0C1C1E)));
    PaintGrassTufts(c, kGroundY, kGround, {kBackdropMin.x, kBackdropMax.x, 0.24f, Hex(0x2C5A50), 11});
    for (Vec2 f : {Vec2{-5.2f, -6.4f}, Vec2{-2.8f, -5.2f}, Vec2{0.6f, -6.1f}, Vec2{5.1f, -5.6f}, Vec2{-0.8f, -8.4f}}) {
        c.Circle(f, 0.28f, c.Radial(f, 0.28f, Hex(0xE9FF8C, 0.55f), Hex(0xE9FF8C, 0)));
        c.Circle(f, 0.045f, Paint::Solid(Hex(0xF7FFD0)));
    }
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
