// The pieces of a basalt column (RockColumn draws them): its top drum with the six-sided face the
// props stand on, a plain drum repeated down the shaft, and the rubble heaped at its foot. The
// columns are lit from the right, the side the lava glow comes from in the volcano.
#include <array>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

constexpr Color kInk = Color::Hex(0x140C0E);
constexpr Color kShade = Color::Hex(0x2E2326);
constexpr Color kFront = Color::Hex(0x5E4B47);
constexpr Color kFrontLow = Color::Hex(0x45373A);
constexpr Color kLit = Color::Hex(0x9A5A40);
constexpr Color kLitLow = Color::Hex(0x6E3E30);

/// Half the shaft's width, and where the front face meets the narrower side faces.
constexpr float kHalf = 0.6f;
constexpr float kEdge = 0.34f;

/// The three faces of the shaft seen from the front, from `top` down to `bottom`.
void Faces(Canvas& c, float top, float bottom) {
    c.Rect({-kHalf, bottom}, {kHalf, top}, Paint::Solid(kInk));
    const float in = 0.04f;
    c.Rect({-kHalf + in, bottom}, {-kEdge, top}, Paint::Solid(kShade));
    c.Rect({-kEdge + in, bottom}, {kEdge, top}, c.Vertical(top, kFront, bottom, kFrontLow));
    c.Rect({kEdge + in, bottom}, {kHalf - in, top}, c.Vertical(top, kLit, bottom, kLitLow));
    // A thin glint where the lit face turns away.
    c.Rect({kHalf - in - 0.04f, bottom}, {kHalf - in, top}, Paint::Solid(Hex(0xE08A4A, 0.55f)));
}

/// A few chips and hairline cracks on the front face between `top` and `bottom`.
void Chips(Canvas& c, float top, float bottom, uint32_t seed) {
    Random rnd(seed);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{rnd.Range(-kEdge + 0.08f, kEdge - 0.1f), rnd.Range(bottom + 0.1f, top - 0.12f)};
        c.Line(at, at + Vec2{rnd.Range(-0.08f, 0.08f), -rnd.Range(0.1f, 0.2f)}, 0.025f, Paint::Solid(kInk.WithAlpha(0.6f)));
    }
    const Vec2 chip{rnd.Range(-kEdge + 0.1f, kEdge - 0.1f), rnd.Range(bottom + 0.15f, top - 0.15f)};
    c.Ellipse(chip, {0.06f, 0.035f}, Paint::Solid(Hex(0x7A6660, 0.7f)));
}

}  // namespace

Picture PaintColumnTop(float ppu) {
    // The face the column's object stands on is at y 0; the drum hangs 0.4 below it.
    constexpr float kDrop = 0.4f, kRise = 0.14f;
    Canvas c({-kHalf - 0.02f, kRise + 0.02f}, {2 * kHalf + 0.04f, kRise + kDrop + 0.04f}, ppu);
    Faces(c, 0, -kDrop);
    Chips(c, -0.05f, -kDrop, 61);
    // The six-sided top seen from a little above: its near edge on the faces, its far edge behind.
    const std::array<Vec2, 6> face{Vec2{-kHalf, 0}, Vec2{-kEdge, -0.1f}, Vec2{kEdge, -0.1f},
                                   Vec2{kHalf, 0}, Vec2{kEdge, kRise}, Vec2{-kEdge, kRise}};
    c.Polygon(face, Paint::Solid(kInk));
    const std::array<Vec2, 6> faceIn{Vec2{-kHalf + 0.06f, 0}, Vec2{-kEdge + 0.02f, -0.065f}, Vec2{kEdge - 0.02f, -0.065f},
                                     Vec2{kHalf - 0.06f, 0}, Vec2{kEdge - 0.02f, kRise - 0.035f}, Vec2{-kEdge + 0.02f, kRise - 0.035f}};
    c.Polygon(faceIn, c.Vertical(kRise, Hex(0x8A726A), -0.07f, Hex(0x6A5650)));
    c.Line({kEdge - 0.02f, -0.06f}, {kHalf - 0.07f, 0}, 0.03f, Paint::Solid(Hex(0xF0A060, 0.7f)));
    return {c.Take(), {0.5f, (kDrop + 0.02f) / (kRise + kDrop + 0.04f)}};
}

Picture PaintColumnDrum(float ppu) {
    // One unit tall, standing from its top; a dark joint along the top edge shows where it meets
    // the drum above.
    Canvas c({-kHalf, 0}, {2 * kHalf, 1}, ppu);
    Faces(c, 0, -1);
    c.Rect({-kHalf, -0.06f}, {kHalf, 0}, Paint::Solid(kInk));
    c.Rect({-kEdge + 0.04f, -0.1f}, {kEdge, -0.06f}, Paint::Solid(Hex(0x000000, 0.25f)));
    Chips(c, -0.1f, -1, 62);
    return {c.Take(), {0.5f, 1.0f}};
}

Picture PaintColumnFoot(float ppu) {
    // Rubble and a shadow where the column meets the ground, its object's y being the ground line.
    constexpr float kW = 1.05f;
    Canvas c({-kW, 0.4f}, {2 * kW, 0.55f}, ppu);
    c.Ellipse({0, 0}, {kW, 0.13f}, c.Radial({0, 0}, kW, Hex(0x000000, 0.5f), Hex(0x000000, 0)));
    Random rnd(63);
    for (int i = 0; i < 7; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const Vec2 at{side * rnd.Range(0.4f, 0.85f), rnd.Range(0.02f, 0.12f)};
        const Vec2 r{rnd.Range(0.08f, 0.16f), rnd.Range(0.06f, 0.11f)};
        c.Ellipse(at, r + Vec2{0.025f, 0.025f}, Paint::Solid(kInk));
        c.Ellipse(at, r, Paint::Solid(side > 0 ? kLitLow : kShade));
        c.Ellipse(at + Vec2{0.02f, r.y * 0.35f}, r * 0.45f, Paint::Solid(side > 0 ? kLit.WithAlpha(0.8f) : kFrontLow));
    }
    return {c.Take(), {0.5f, 0.15f / 0.55f}};
}

}  // namespace scenery
