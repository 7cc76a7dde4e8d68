// The indoor backdrops: a cave with a rock ceiling, stalactites and glowing crystals, and a warm
// brick wall over a wooden floor. Both keep the ground band's top at kGroundY.
#include <array>
#include <cmath>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

constexpr Vec2 kMin{kBackdropTopLeft.x, kBackdropTopLeft.y - kBackdropSize.y};
constexpr Vec2 kMax{kBackdropTopLeft.x + kBackdropSize.x, kBackdropTopLeft.y};

Color Hex(unsigned rgb, float a = 1) { return Color::Hex(rgb, a); }

/// Soft blobs of a lighter and a darker tone, so a flat wall reads as rock.
void RockTexture(Canvas& c, Color light, Color dark, uint32_t seed) {
    Random rnd(seed);
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{rnd.Range(kMin.x, kMax.x), rnd.Range(kMin.y, kMax.y)};
        const float r = rnd.Range(0.7f, 2.0f);
        const Color tone = (i % 2 == 0 ? light : dark).WithAlpha(rnd.Range(0.25f, 0.55f));
        c.Circle(at, r, c.Radial(at, r, tone, tone.WithAlpha(0)));
    }
}

void Crystal(Canvas& c, Vec2 base, float height, float lean, Color color) {
    const Vec2 tip = base + Vec2{lean, height};
    const float w = height * 0.22f;
    const std::array<Vec2, 5> shape{base + Vec2{-w, 0}, base + Vec2{-w, height * 0.7f} + Vec2{lean * 0.7f, 0}, tip,
                                    base + Vec2{w, height * 0.7f} + Vec2{lean * 0.7f, 0}, base + Vec2{w, 0}};
    c.Polygon(shape, Paint::Solid(color));
    const std::array<Vec2, 4> facet{base + Vec2{-w * 0.2f, 0}, base + Vec2{-w * 0.2f, height * 0.7f} + Vec2{lean * 0.7f, 0},
                                    tip, base + Vec2{w, height * 0.7f} + Vec2{lean * 0.7f, 0}};
    c.Polygon(facet, Paint::Solid(Color::Lerp(color, Hex(0xFFFFFF), 0.35f)));
}

void CrystalCluster(Canvas& c, Vec2 at, float size) {
    const Color glow = Hex(0x62F0DE, 0.35f);
    c.Circle(at + Vec2{0, size * 0.6f}, size * 1.8f, c.Radial(at + Vec2{0, size * 0.6f}, size * 1.8f, glow, glow.WithAlpha(0)));
    Crystal(c, at + Vec2{-0.35f, 0} * size, 0.9f * size, -0.25f * size, Hex(0x2EB8B0));
    Crystal(c, at + Vec2{0.35f, 0} * size, 0.8f * size, 0.3f * size, Hex(0x2EB8B0));
    Crystal(c, at, 1.35f * size, 0.05f * size, Hex(0x45D6C8));
}

}  // namespace

Picture PaintCave(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, ppu);
    c.Rect(kMin, kMax, c.Vertical(kMax.y, Hex(0x2B2333), kMin.y, Hex(0x3D3142)));
    RockTexture(c, Hex(0x54465E), Hex(0x1E1826), 11);
    c.Circle({0, 1.5f}, 10, c.Radial({0, 1.5f}, 10, Hex(0xFFB56B, 0.2f), Hex(0xFFB56B, 0)));
    // The ceiling, with stalactites hanging from its edge.
    constexpr std::array<Wave, 2> kCeiling{{{0.3f, 4.5f, 0.6f}, {0.12f, 1.6f, 0.0f}}};
    c.Polygon(HillOutline(kMin.x, kMax.x, 9.4f, kMax.y, kCeiling), c.Vertical(kMax.y, Hex(0x120E17), 9.0f, Hex(0x221B29)));
    Random rnd(5);
    for (float x = kMin.x + 0.3f; x < kMax.x; x += rnd.Range(0.7f, 1.6f)) {
        const float top = HillY(x, 9.4f, kCeiling) + 0.1f;
        const float w = rnd.Range(0.18f, 0.42f), len = rnd.Range(0.6f, 1.9f);
        const std::array<Vec2, 3> drip{Vec2{x - w, top}, Vec2{x + w, top}, Vec2{x + rnd.Range(-0.05f, 0.05f), top - len}};
        c.Polygon(drip, Paint::Solid(Hex(0x221B29)));
        c.Line({x - w * 0.35f, top - 0.05f}, {x, top - len * 0.8f}, 0.04f, Paint::Solid(Hex(0x3F3449)));
    }
    // The floor: a rocky band with stones on its rim.
    constexpr std::array<Wave, 2> kFloor{{{0.15f, 3.5f, 0.0f}, {0.06f, 1.1f, 0.4f}}};
    c.Polygon(HillOutline(kMin.x, kMax.x, kGroundY, kMin.y, kFloor), c.Vertical(kGroundY, Hex(0x3E3242), -12, Hex(0x1A141E)));
    for (float x = kMin.x; x < kMax.x; x += rnd.Range(0.4f, 1.1f)) {
        const Vec2 at{x, HillY(x, kGroundY, kFloor) - rnd.Range(0.05f, 0.35f)};
        const Vec2 radii{rnd.Range(0.18f, 0.4f), rnd.Range(0.1f, 0.2f)};
        c.Ellipse(at, radii, Paint::Solid(Hex(0x4D3F52)));
        c.Ellipse(at + Vec2{-0.04f, 0.04f}, radii * 0.6f, Paint::Solid(Hex(0x5E4F63)));
    }
    CrystalCluster(c, {-6.1f, kGroundY - 0.1f}, 1.0f);
    CrystalCluster(c, {6.2f, kGroundY - 0.05f}, 0.75f);
    CrystalCluster(c, {-2.6f, kGroundY - 0.15f}, 0.45f);
    return {c.Take(), BackdropPivot()};
}

Picture PaintBrick(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, ppu);
    c.Rect(kMin, kMax, Paint::Solid(Hex(0x8A6A5C)));
    constexpr std::array<unsigned, 5> kBricks{0xB5573F, 0xA94C37, 0xBF6444, 0x9E4733, 0xB0603F};
    constexpr float kRow = 0.5f, kWidth = 1.2f, kMortar = 0.07f;
    Random rnd(17);
    int row = 0;
    for (float top = kMax.y; top > kGroundY - kRow; top -= kRow, ++row) {
        const float shift = (row % 2) * kWidth * 0.5f;
        for (float x = kMin.x - shift; x < kMax.x; x += kWidth) {
            const Color base = Hex(kBricks[size_t(rnd.Next() * kBricks.size()) % kBricks.size()]);
            const Vec2 lo{x + kMortar * 0.5f, top - kRow + kMortar * 0.5f}, hi{x + kWidth - kMortar * 0.5f, top - kMortar * 0.5f};
            c.RoundRect(lo, hi, 0.04f, c.Vertical(hi.y, Color::Lerp(base, Hex(0xFFD2B0), 0.12f), lo.y, base));
            c.Rect({lo.x, lo.y}, {hi.x, lo.y + 0.05f}, Paint::Solid(Color::Lerp(base, Hex(0x3A1A10), 0.25f)));
        }
    }
    // Worn patches of plaster.
    for (const auto& [x, y, rx, ry] : std::array<std::array<float, 4>, 4>{
             {{-4.6f, 6.8f, 1.3f, 0.8f}, {4.8f, 1.2f, 1.0f, 0.65f}, {-5.2f, -3.4f, 0.9f, 0.6f}, {3.6f, 8.9f, 0.8f, 0.5f}}}) {
        c.Ellipse({x, y}, {rx, ry}, Paint::Solid(Hex(0xD8C4AC)));
        c.Ellipse({x + 0.1f, y - 0.08f}, {rx * 0.85f, ry * 0.8f}, Paint::Solid(Hex(0xE3D2BC)));
    }
    c.Circle({0, 8}, 12, c.Radial({0, 8}, 12, Hex(0xFFE2B0, 0.28f), Hex(0xFFE2B0, 0)));
    // The floor: a skirting board and planks.
    c.Rect({kMin.x, kMin.y}, {kMax.x, kGroundY}, c.Vertical(kGroundY, Hex(0x8A5A36), -12, Hex(0x4E301C)));
    c.Rect({kMin.x, kGroundY - 0.05f}, {kMax.x, kGroundY + 0.28f}, Paint::Solid(Hex(0x5C3A24)));
    c.Rect({kMin.x, kGroundY + 0.2f}, {kMax.x, kGroundY + 0.28f}, Paint::Solid(Hex(0x7A5134)));
    for (float y = kGroundY - 0.6f; y > kMin.y; y -= 0.6f) {
        c.Line({kMin.x, y}, {kMax.x, y}, 0.04f, Paint::Solid(Hex(0x3A2414, 0.7f)));
    }
    for (float x = kMin.x + 0.8f; x < kMax.x; x += 2.3f) {
        c.Line({x, kGroundY - 0.06f}, {x, kGroundY - 0.6f}, 0.04f, Paint::Solid(Hex(0x3A2414, 0.7f)));
    }
    // A soft vignette keeps the eye on the middle.
    c.Rect(kMin, kMax, c.Radial({0, 0.5f}, 13, Hex(0x1A0E0A, 0), Hex(0x1A0E0A, 0.5f)));
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
