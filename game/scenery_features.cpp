// The moving parts a level places: the switch (its lever to the left, closed, or to the right,
// open), the striped bar a switch slides, and the riveted plank of a moving platform.
#include <array>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

constexpr Color kSteelInk = Color::Hex(0x2E3338);

void Rivet(Canvas& c, Vec2 at) {
    c.Circle(at, 0.045f, Paint::Solid(kSteelInk));
    c.Circle(at + Vec2{-0.01f, 0.01f}, 0.025f, Paint::Solid(Hex(0xE4E9EE)));
}

/// A wall box with a lever; `open` tips it right with a green knob, else left with a red one.
Picture Switch(bool open, float ppu) {
    Canvas c({-0.55f, 0.75f}, {1.1f, 1.3f}, ppu);
    c.RoundRect({-0.45f, -0.5f}, {0.49f, 0.1f}, 0.1f, Paint::Solid(Hex(0x000000, 0.3f)));
    c.RoundRect({-0.48f, -0.48f}, {0.48f, 0.12f}, 0.1f, Paint::Solid(kSteelInk));
    c.RoundRect({-0.43f, -0.43f}, {0.43f, 0.07f}, 0.07f, c.Vertical(0.07f, Hex(0xC9D1D8), -0.43f, Hex(0x76818C)));
    // A lamp that says which way it is.
    const Color lamp = open ? Hex(0x5BE37A) : Hex(0xF0524A);
    c.Circle({0, -0.27f}, 0.11f, Paint::Solid(kSteelInk));
    c.Circle({0, -0.27f}, 0.085f, c.Radial({-0.02f, -0.25f}, 0.1f, Color::Lerp(lamp, Hex(0xFFFFFF), 0.6f), lamp));
    for (float x : {-0.33f, 0.33f}) Rivet(c, {x, -0.33f});
    const float sx = open ? 1.0f : -1.0f;
    const Vec2 pivot{0, 0.02f}, knob{sx * 0.3f, 0.5f};
    c.Line(pivot, knob, 0.12f, Paint::Solid(kSteelInk));
    c.Line(pivot, knob, 0.06f, Paint::Solid(Hex(0xD8DEE4)));
    c.Circle(knob, 0.14f, Paint::Solid(kSteelInk));
    c.Circle(knob, 0.11f, c.Radial(knob + Vec2{-0.04f, 0.04f}, 0.14f, Color::Lerp(lamp, Hex(0xFFFFFF), 0.5f), lamp));
    c.Ellipse(pivot, {0.16f, 0.07f}, Paint::Solid(kSteelInk));
    return {c.Take(), {0.5f, 0.75f / 1.3f}};
}

}  // namespace

Picture PaintSwitchClosed(float ppu) { return Switch(false, ppu); }
Picture PaintSwitchOpen(float ppu) { return Switch(true, ppu); }

Picture PaintBar(float ppu) {
    // 3 × 0.34: a steel bar in warning stripes, capped with bolts.
    constexpr float kHalf = 1.5f, kH = 0.17f;
    Canvas c({-kHalf - 0.04f, kH + 0.04f}, {2 * kHalf + 0.08f, 2 * kH + 0.12f}, ppu);
    c.Rect({-kHalf + 0.05f, -kH - 0.07f}, {kHalf + 0.04f, -kH + 0.02f}, Paint::Solid(Hex(0x000000, 0.25f)));
    c.RoundRect({-kHalf, -kH}, {kHalf, kH}, 0.06f, Paint::Solid(kSteelInk));
    c.RoundRect({-kHalf + 0.04f, -kH + 0.04f}, {kHalf - 0.04f, kH - 0.04f}, 0.04f, Paint::Solid(Hex(0xF6C531)));
    for (float x = -kHalf + 0.1f; x < kHalf - 0.1f; x += 0.36f) {
        const std::array<Vec2, 4> stripe{Vec2{x, -kH + 0.04f}, Vec2{x + 0.16f, -kH + 0.04f}, Vec2{x + 0.34f, kH - 0.04f},
                                         Vec2{x + 0.18f, kH - 0.04f}};
        c.Polygon(stripe, Paint::Solid(Hex(0x2E2E2E)));
    }
    c.Rect({-kHalf + 0.04f, kH - 0.09f}, {kHalf - 0.04f, kH - 0.05f}, Paint::Solid(Hex(0xFFFFFF, 0.35f)));
    for (float x : {-kHalf + 0.14f, kHalf - 0.14f}) {
        c.Circle({x, 0}, 0.1f, Paint::Solid(kSteelInk));
        c.Circle({x, 0}, 0.075f, c.Radial({x - 0.02f, 0.02f}, 0.1f, Hex(0xE4E9EE), Hex(0x8A949E)));
    }
    return {c.Take(), {0.5f, 0.5f}};
}

Picture PaintPlatform(float ppu) {
    // 2.4 × 0.36: a steel plank with a lit top edge and rivets, and a bracket under each end where
    // its grab nodes hang (0.7 either side of the middle, 0.45 below it).
    constexpr float kHalf = 1.2f, kH = 0.18f, kDrop = 0.45f;
    Canvas c({-kHalf - 0.05f, kH + 0.05f}, {2 * kHalf + 0.1f, kH + kDrop + 0.1f}, ppu);
    for (float x : {-0.7f, 0.7f}) {
        c.Line({x, -kH + 0.02f}, {x, -kDrop + 0.05f}, 0.14f, Paint::Solid(kSteelInk));
        c.Line({x, -kH + 0.02f}, {x, -kDrop + 0.05f}, 0.07f, Paint::Solid(Hex(0x8A949E)));
    }
    c.RoundRect({-kHalf, -kH}, {kHalf, kH}, 0.07f, Paint::Solid(kSteelInk));
    c.RoundRect({-kHalf + 0.04f, -kH + 0.04f}, {kHalf - 0.04f, kH - 0.04f}, 0.05f,
                c.Vertical(kH, Hex(0x9FB3C4), -kH, Hex(0x4E6072)));
    c.Rect({-kHalf + 0.06f, kH - 0.1f}, {kHalf - 0.06f, kH - 0.05f}, Paint::Solid(Hex(0xF6C531)));
    for (float x = -kHalf + 0.2f; x < kHalf; x += 0.4f) Rivet(c, {x, -0.03f});
    return {c.Take(), {0.5f, (kDrop + 0.05f) / (kH + kDrop + 0.1f)}};
}

}  // namespace scenery
