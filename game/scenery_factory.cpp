// The factory backdrop: a riveted steel hall under tall smoky windows lit orange by the furnaces,
// pipes along the walls, big gears turning in the shadows, a gantry rail and a concrete floor with
// a hazard stripe whose top is at kGroundY.
#include <array>
#include <cmath>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

/// A tall arched window of small panes, the furnace glow behind it.
void FactoryWindow(Canvas& c, float x, float bottom, float width, float height) {
    const float top = bottom + height;
    c.RoundRect({x - width * 0.5f - 0.15f, bottom - 0.15f}, {x + width * 0.5f + 0.15f, top + 0.15f}, 0.2f, Paint::Solid(Hex(0x2A2F36)));
    c.RoundRect({x - width * 0.5f, bottom}, {x + width * 0.5f, top}, 0.15f, c.Vertical(top, Hex(0xF2B468), bottom, Hex(0xB9593A)));
    // Soot clouding the panes from the top.
    c.Rect({x - width * 0.5f, top - height * 0.35f}, {x + width * 0.5f, top}, c.Vertical(top, Hex(0x3B3434, 0.55f), top - height * 0.35f, Hex(0x3B3434, 0)));
    for (int col = 1; col < 4; ++col) {
        const float lx = x - width * 0.5f + width * static_cast<float>(col) / 4.0f;
        c.Line({lx, bottom}, {lx, top}, 0.07f, Paint::Solid(Hex(0x2A2F36)));
    }
    for (float ly = bottom + 0.75f; ly < top; ly += 0.75f) c.Line({x - width * 0.5f, ly}, {x + width * 0.5f, ly}, 0.07f, Paint::Solid(Hex(0x2A2F36)));
}

/// A gear of `teeth` teeth around `at`, radius `r`, with a hub and spokes cut out of it.
void Gear(Canvas& c, Vec2 at, float r, int teeth, float turn, Color color, Color hole) {
    c.Circle(at, r * 0.86f, Paint::Solid(color));
    for (int t = 0; t < teeth; ++t) {
        const float a = turn + 6.2832f * static_cast<float>(t) / static_cast<float>(teeth);
        const Vec2 dir{std::cos(a), std::sin(a)};
        c.Line(at + dir * (r * 0.8f), at + dir * r, r * 0.55f * 3.1416f / static_cast<float>(teeth), Paint::Solid(color));
    }
    c.Circle(at, r * 0.62f, Paint::Solid(hole));
    c.Circle(at, r * 0.2f, Paint::Solid(color));
    for (int s = 0; s < 4; ++s) {
        const float a = turn + 1.5708f * static_cast<float>(s);
        c.Line(at, at + Vec2{std::cos(a), std::sin(a)} * (r * 0.64f), r * 0.14f, Paint::Solid(color));
    }
}

/// A horizontal pipe with a lit top edge and flanges every few units.
void Pipe(Canvas& c, float y, float x0, float x1, float radius, Color color) {
    c.Rect({x0, y - radius}, {x1, y + radius}, c.Vertical(y + radius, Color::Lerp(color, Hex(0xFFD9A8), 0.35f), y - radius, Color::Lerp(color, Hex(0x101418), 0.4f)));
    for (float x = x0 + 0.6f; x < x1; x += 2.4f)
        c.Rect({x, y - radius * 1.3f}, {x + 0.18f, y + radius * 1.3f}, Paint::Solid(Color::Lerp(color, Hex(0x101418), 0.25f)));
}

/// A pipe from the floor up into the roof, lit on its left, with flanges.
void UprightPipe(Canvas& c, float x, float radius, Color color) {
    c.Rect({x - radius, kGroundY}, {x + radius, 8.9f}, Paint::Solid(Color::Lerp(color, Hex(0x101418), 0.3f)));
    c.Rect({x - radius, kGroundY}, {x - radius * 0.3f, 8.9f}, Paint::Solid(Color::Lerp(color, Hex(0xFFD9A8), 0.3f)));
    for (float y = kGroundY + 1.0f; y < 8.9f; y += 2.6f)
        c.Rect({x - radius * 1.3f, y}, {x + radius * 1.3f, y + 0.18f}, Paint::Solid(Color::Lerp(color, Hex(0x101418), 0.25f)));
}

}  // namespace

Picture PaintFactory(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    // The hall's steel wall, darker towards the roof.
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(kBackdropMax.y, Hex(0x2B3138), kGroundY, Hex(0x56606A)));
    // Riveted wall panels.
    constexpr float kPanel = 1.5f;
    for (float x = kBackdropMin.x; x < kBackdropMax.x; x += kPanel) {
        c.Line({x, kGroundY}, {x, kBackdropMax.y}, 0.05f, Paint::Solid(Hex(0x1E2328, 0.7f)));
        for (float y = kGroundY + 0.3f; y < kBackdropMax.y; y += 0.9f) {
            c.Circle({x + 0.14f, y}, 0.04f, Paint::Solid(Hex(0x8A949E, 0.6f)));
            c.Circle({x + kPanel - 0.14f, y}, 0.04f, Paint::Solid(Hex(0x8A949E, 0.6f)));
        }
    }
    for (float y = kGroundY + 2.7f; y < kBackdropMax.y; y += 2.7f) c.Line({kBackdropMin.x, y}, {kBackdropMax.x, y}, 0.05f, Paint::Solid(Hex(0x1E2328, 0.6f)));
    // Gears turning in the gloom behind, then the furnace windows and their warm light.
    const Color gearDark = Hex(0x22282E), gearHole = Hex(0x3C444C);
    Gear(c, {-5.3f, 2.6f}, 2.1f, 14, 0.1f, gearDark, gearHole);
    Gear(c, {-3.0f, 0.9f}, 1.2f, 9, 0.3f, gearDark, gearHole);
    Gear(c, {5.6f, -2.6f}, 1.8f, 12, 0.2f, gearDark, gearHole);
    for (float x : {-2.9f, 0.0f, 2.9f}) FactoryWindow(c, x, 4.2f, 2.0f, 5.0f);
    c.Circle({0, 6.5f}, 9.0f, c.Radial({0, 6.5f}, 9.0f, Hex(0xFFB066, 0.22f), Hex(0xFFB066, 0)));
    // The gantry rail near the roof, with its cross bracing.
    c.Rect({kBackdropMin.x, 10.0f}, {kBackdropMax.x, 10.5f}, Paint::Solid(Hex(0x3E464F)));
    c.Rect({kBackdropMin.x, 9.6f}, {kBackdropMax.x, 9.75f}, Paint::Solid(Hex(0x3E464F)));
    for (float x = kBackdropMin.x; x < kBackdropMax.x; x += 0.8f) c.Line({x, 9.7f}, {x + 0.8f, 10.05f}, 0.06f, Paint::Solid(Hex(0x3E464F)));
    // Pipes running up the walls at the frame's edges and along the roof: upright or overhead, so
    // none of them looks like a ledge to land on.
    Pipe(c, 8.9f, kBackdropMin.x, kBackdropMax.x, 0.22f, Hex(0x8C5A3C));
    UprightPipe(c, -5.75f, 0.26f, Hex(0x4E7A8A));
    UprightPipe(c, 5.85f, 0.22f, Hex(0x6D7A44));
    // Haze of steam and smoke low in the hall.
    for (const auto& [x, y, r] : std::array<std::array<float, 3>, 4>{{{-4.2f, -4.8f, 2.6f}, {4.6f, -5.6f, 2.4f}, {0.4f, -6.2f, 3.0f}, {-6.0f, 7.5f, 2.0f}}})
        c.Circle({x, y}, r, c.Radial({x, y}, r, Hex(0xC7CDD2, 0.22f), Hex(0xC7CDD2, 0)));

    // The floor: concrete slab, a hazard stripe along its edge, and expansion joints.
    c.Rect({kBackdropMin.x, kBackdropMin.y}, {kBackdropMax.x, kGroundY}, c.Vertical(kGroundY, Hex(0x7B7F83), -12, Hex(0x3E4246)));
    c.Rect({kBackdropMin.x, kGroundY - 0.3f}, {kBackdropMax.x, kGroundY}, Paint::Solid(Hex(0x1D1F22)));
    for (float x = kBackdropMin.x - 0.3f; x < kBackdropMax.x; x += 0.6f) {
        const std::array<Vec2, 4> stripe{Vec2{x, kGroundY - 0.3f}, Vec2{x + 0.3f, kGroundY - 0.3f}, Vec2{x + 0.6f, kGroundY}, Vec2{x + 0.3f, kGroundY}};
        c.Polygon(stripe, Paint::Solid(Hex(0xE8B833)));
    }
    for (float x = kBackdropMin.x + 1.8f; x < kBackdropMax.x; x += 3.6f) c.Line({x, kGroundY - 0.3f}, {x - 0.6f, kBackdropMin.y}, 0.05f, Paint::Solid(Hex(0x2E3134, 0.7f)));
    Random rnd(71);
    for (int i = 0; i < 24; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), kGroundY - rnd.Range(0.6f, 4.5f)};
        c.Ellipse(at, {rnd.Range(0.15f, 0.45f), rnd.Range(0.04f, 0.09f)}, Paint::Solid(Hex(0x24272A, rnd.Range(0.2f, 0.45f))));
    }
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
