// The volcano backdrop: an ash-dark sky lit red from below, a smoking cone on the horizon with
// lava running down its flanks, jagged basalt ridges and a rock floor with glowing cracks whose
// top is at kGroundY.
#include <array>
#include <cmath>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

/// A ridge of jagged peaks across the frame above `base`, each up to `height` tall.
void Ridge(Canvas& c, float base, float height, float spacing, Color color, uint32_t seed) {
    Random rnd(seed);
    for (float x = kBackdropMin.x - 1.0f; x < kBackdropMax.x + 1.0f; x += spacing * rnd.Range(0.6f, 1.2f)) {
        const float half = spacing * rnd.Range(0.6f, 1.0f);
        const float top = base + height * rnd.Range(0.4f, 1.0f);
        const std::array<Vec2, 4> peak{Vec2{x - half, base}, Vec2{x + half, base}, Vec2{x + half * 0.2f, top},
                                       Vec2{x - half * 0.25f, top - height * 0.15f}};
        c.Polygon(peak, Paint::Solid(color));
    }
    c.Rect({kBackdropMin.x, kBackdropMin.y}, {kBackdropMax.x, base}, Paint::Solid(color));
}

/// A lava stream from `from` down to `to`, wavering, brightest along its middle.
void LavaStream(Canvas& c, Vec2 from, Vec2 to, float width, uint32_t seed) {
    Random rnd(seed);
    Vec2 prev = from;
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vec2 next{from.x + (to.x - from.x) * t + rnd.Range(-0.25f, 0.25f), from.y + (to.y - from.y) * t};
        c.Line(prev, next, width * (1.0f + 0.5f * t), Paint::Solid(Hex(0xB8321A)));
        c.Line(prev, next, width * 0.45f * (1.0f + 0.5f * t), Paint::Solid(Hex(0xFFA03A)));
        prev = next;
    }
}

}  // namespace

Picture PaintVolcano(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    // Sky heavy with ash, glowing red towards the horizon.
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(kBackdropMax.y, Hex(0x1C1418), kGroundY + 3.0f, Hex(0x8A2E1C)));
    c.Circle({0.6f, 4.0f}, 10.0f, c.Radial({0.6f, 4.0f}, 10.0f, Hex(0xFF7A2E, 0.25f), Hex(0xFF7A2E, 0)));
    // The cone on the horizon, its crater glowing, a plume of smoke rising out of the frame.
    const std::array<Vec2, 4> cone{Vec2{-6.5f, -1.0f}, Vec2{7.5f, -1.0f}, Vec2{1.7f, 5.6f}, Vec2{-0.5f, 5.6f}};
    c.Polygon(cone, c.Vertical(5.6f, Hex(0x3A2424), -1.0f, Hex(0x201719)));
    c.Ellipse({0.6f, 5.6f}, {1.15f, 0.22f}, Paint::Solid(Hex(0xFFB347)));
    c.Circle({0.6f, 5.8f}, 2.4f, c.Radial({0.6f, 5.8f}, 2.4f, Hex(0xFF8A2E, 0.55f), Hex(0xFF8A2E, 0)));
    Random smoke(43);
    for (int i = 0; i < 12; ++i) {
        const float y = 6.4f + static_cast<float>(i) * 0.55f;
        const Vec2 at{0.6f + static_cast<float>(i) * 0.28f + smoke.Range(-0.3f, 0.3f), y};
        const float r = 0.9f + static_cast<float>(i) * 0.22f;
        c.Circle(at, r, c.Radial(at, r, Hex(0x4A3A3C, 0.75f), Hex(0x4A3A3C, 0)));
    }
    LavaStream(c, {0.0f, 5.5f}, {-2.6f, -0.8f}, 0.16f, 44);
    LavaStream(c, {1.3f, 5.5f}, {3.8f, -0.8f}, 0.13f, 45);
    LavaStream(c, {0.7f, 5.4f}, {0.9f, 2.0f}, 0.1f, 46);
    // Embers drifting in the air.
    Random embers(47);
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{embers.Range(kBackdropMin.x, kBackdropMax.x), embers.Range(kGroundY + 1.0f, kBackdropMax.y)};
        c.Circle(at, embers.Range(0.025f, 0.06f), Paint::Solid(Hex(0xFFB050, embers.Range(0.4f, 0.9f))));
    }
    // Basalt ridges in front, darker as they come nearer.
    Ridge(c, -2.6f, 2.2f, 1.6f, Hex(0x2A1E20), 48);
    Ridge(c, -4.2f, 1.6f, 1.2f, Hex(0x1C1416), 49);
    // Heat shimmer hanging above the floor.
    c.Rect({kBackdropMin.x, kGroundY}, {kBackdropMax.x, kGroundY + 1.6f}, c.Vertical(kGroundY + 1.6f, Hex(0xFF6A2A, 0), kGroundY, Hex(0xFF6A2A, 0.28f)));

    // The floor: dark rock with a lit edge and cracks glowing with the heat below.
    c.Rect({kBackdropMin.x, kBackdropMin.y}, {kBackdropMax.x, kGroundY}, c.Vertical(kGroundY, Hex(0x3B2C2A), -12, Hex(0x140E0F)));
    c.Rect({kBackdropMin.x, kGroundY - 0.12f}, {kBackdropMax.x, kGroundY}, Paint::Solid(Hex(0x6A4236)));
    Random cracks(50);
    for (float x = kBackdropMin.x + 0.8f; x < kBackdropMax.x; x += cracks.Range(1.4f, 2.6f)) {
        Vec2 at{x, kGroundY - 0.15f};
        for (int seg = 0; seg < 4; ++seg) {
            const Vec2 next{at.x + cracks.Range(-0.5f, 0.5f), at.y - cracks.Range(0.5f, 1.1f)};
            c.Line(at, next, 0.12f, Paint::Solid(Hex(0xB8321A, 0.8f)));
            c.Line(at, next, 0.05f, Paint::Solid(Hex(0xFFA03A)));
            at = next;
        }
    }
    for (int i = 0; i < 20; ++i) {
        const Vec2 at{cracks.Range(kBackdropMin.x, kBackdropMax.x), kGroundY - cracks.Range(0.5f, 5.0f)};
        c.Ellipse(at, {cracks.Range(0.15f, 0.4f), cracks.Range(0.05f, 0.1f)}, Paint::Solid(Hex(0x0C0809, cracks.Range(0.3f, 0.5f))));
    }
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
