// The forest backdrop: a green canopy lit from above, shafts of sunlight, rows of pines fading
// into the haze, two old trunks framing the clearing and a mossy floor whose top is at kGroundY.
#include <array>
#include <cmath>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

/// A pine of three stacked tiers standing on (x, y), `height` tall.
void Pine(Canvas& c, float x, float y, float height, Color color) {
    const float w = height * 0.42f;
    c.Line({x, y}, {x, y + height * 0.3f}, height * 0.06f, Paint::Solid(color));
    for (int tier = 0; tier < 3; ++tier) {
        const float base = y + height * (0.18f + 0.24f * static_cast<float>(tier));
        const float half = w * (1.0f - 0.24f * static_cast<float>(tier));
        const std::array<Vec2, 3> tri{Vec2{x - half, base}, Vec2{x + half, base}, Vec2{x, base + height * 0.42f}};
        c.Polygon(tri, Paint::Solid(color));
    }
}

/// A row of pines across the frame on the line y = `base`, heights varying around `height`.
void PineRow(Canvas& c, float base, float height, float spacing, Color color, uint32_t seed) {
    Random rnd(seed);
    for (float x = kBackdropMin.x - 0.5f; x < kBackdropMax.x + 0.5f; x += spacing * rnd.Range(0.7f, 1.3f)) {
        Pine(c, x, base - rnd.Range(0.0f, 0.4f), height * rnd.Range(0.75f, 1.25f), color);
    }
    c.Rect({kBackdropMin.x, kBackdropMin.y}, {kBackdropMax.x, base}, Paint::Solid(color));
}

/// A big trunk rising out of the frame, with bark lines and a root flare on the floor.
void Trunk(Canvas& c, float x, float width, Color bark, Color dark, uint32_t seed) {
    const std::array<Vec2, 6> outline{Vec2{x - width * 0.5f, kBackdropMax.y},       Vec2{x + width * 0.5f, kBackdropMax.y},
                                      Vec2{x + width * 0.55f, kGroundY + 0.8f}, Vec2{x + width * 1.0f, kGroundY - 0.15f},
                                      Vec2{x - width * 1.0f, kGroundY - 0.15f}, Vec2{x - width * 0.55f, kGroundY + 0.8f}};
    c.Polygon(outline, Paint::Solid(bark));
    Random rnd(seed);
    for (int i = 0; i < 7; ++i) {
        const float bx = x + rnd.Range(-0.38f, 0.38f) * width;
        const float top = rnd.Range(-2.0f, 11.0f);
        c.Line({bx, top}, {bx + rnd.Range(-0.05f, 0.05f), top - rnd.Range(1.5f, 4.0f)}, width * 0.05f, Paint::Solid(dark));
    }
    // The shaded side away from the light.
    c.Rect({x + width * 0.22f, kGroundY + 0.8f}, {x + width * 0.5f, kBackdropMax.y}, Paint::Solid(dark.WithAlpha(0.45f)));
}

void Fern(Canvas& c, Vec2 at, float size, Color color) {
    for (int leaf = -3; leaf <= 3; ++leaf) {
        const float angle = 1.5708f + 0.32f * static_cast<float>(leaf);
        const Vec2 tip = at + Vec2{std::cos(angle), std::sin(angle) * 0.8f} * size;
        c.Line(at, tip, size * 0.09f, Paint::Solid(color));
    }
}

void Mushroom(Canvas& c, Vec2 at, float size) {
    c.Rect(at + Vec2{-0.05f, 0} * size, at + Vec2{0.05f, 0.3f} * size, Paint::Solid(Hex(0xF1E6CF)));
    c.Ellipse(at + Vec2{0, 0.3f} * size, Vec2{0.24f, 0.13f} * size, Paint::Solid(Hex(0xD9473A)));
    for (Vec2 d : {Vec2{-0.1f, 0.33f}, Vec2{0.08f, 0.36f}, Vec2{0.0f, 0.28f}})
        c.Circle(at + d * size, 0.03f * size, Paint::Solid(Hex(0xFFF4E0)));
}

}  // namespace

Picture PaintForest(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    // A canopy glowing green-gold where the sun comes through, deeper at the top.
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(12, Hex(0x2F6B3E), -5, Hex(0xD8E9A6)));
    c.Circle({1.2f, 9.5f}, 5.5f, c.Radial({1.2f, 9.5f}, 5.5f, Hex(0xFFF3B8, 0.55f), Hex(0xFFF3B8, 0)));
    for (float x : {-2.6f, 0.4f, 3.1f}) {
        const std::array<Vec2, 4> shaft{Vec2{x + 0.3f, 12.5f}, Vec2{x + 1.1f, 12.5f}, Vec2{x - 1.2f, kGroundY}, Vec2{x - 2.6f, kGroundY}};
        c.Polygon(shaft, Paint::Solid(Hex(0xFFF8D0, 0.12f)));
    }
    PineRow(c, -3.2f, 4.2f, 1.1f, Hex(0xA9C99A), 41);
    PineRow(c, -4.6f, 3.6f, 1.25f, Hex(0x7BAA72), 42);
    c.Rect({kBackdropMin.x, -5.5f}, {kBackdropMax.x, -2.0f}, c.Vertical(-2.0f, Hex(0xE6F0C4, 0), -5.5f, Hex(0xE6F0C4, 0.45f)));
    PineRow(c, -5.9f, 3.2f, 1.5f, Hex(0x4D8250), 43);
    // Leaves hanging in from the top corners, above the view's HUD band.
    for (const auto& [x, y, r] : std::array<std::array<float, 3>, 7>{{{-7.0f, 12.0f, 2.2f}, {-5.0f, 12.6f, 1.8f}, {-3.0f, 12.9f, 1.5f},
                                                                     {7.2f, 12.1f, 2.3f}, {5.1f, 12.7f, 1.7f}, {3.0f, 13.0f, 1.5f},
                                                                     {0.2f, 13.3f, 1.6f}}}) {
        c.Circle({x, y}, r, Paint::Solid(Hex(0x24512F)));
        c.Circle({x - 0.3f, y - 0.35f}, r * 0.6f, Paint::Solid(Hex(0x3A7440)));
    }
    // Old trunks at the frame's edges, clear of the middle where the level plays.
    Trunk(c, -6.1f, 1.0f, Hex(0x5B4330), Hex(0x3A2A1E), 44);
    Trunk(c, 6.2f, 1.1f, Hex(0x5B4330), Hex(0x3A2A1E), 45);

    constexpr std::array<Wave, 2> kGround{{{0.1f, 4.5f, 0.6f}, {0.05f, 1.4f, 0.1f}}};
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, kGroundY, kBackdropMin.y, kGround), c.Vertical(kGroundY + 0.2f, Hex(0x4E7A33), -12, Hex(0x2C3B1C)));
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, kGroundY, kGroundY - 0.16f, kGround), Paint::Solid(Hex(0x7FA64A)));
    Random rnd(46);
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), kGroundY - rnd.Range(0.4f, 4.5f)};
        c.Ellipse(at, {rnd.Range(0.12f, 0.3f), rnd.Range(0.04f, 0.08f)}, Paint::Solid(Hex(0xB0742E, rnd.Range(0.4f, 0.8f))));
    }
    PaintGrassTufts(c, kGroundY, kGround, {kBackdropMin.x, kBackdropMax.x, 0.22f, Hex(0x8DB654), 47});
    for (float x : {-4.6f, -1.9f, 2.4f, 4.9f}) Fern(c, {x, HillY(x, kGroundY, kGround) - 0.05f}, 0.75f, Hex(0x3F7A34));
    Mushroom(c, {-3.7f, HillY(-3.7f, kGroundY, kGround) - 0.08f}, 1.0f);
    Mushroom(c, {-3.35f, HillY(-3.35f, kGroundY, kGround) - 0.05f}, 0.7f);
    Mushroom(c, {3.6f, HillY(3.6f, kGroundY, kGround) - 0.08f}, 0.85f);
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
