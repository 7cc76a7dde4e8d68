// The indoor backdrops: a cave with a rock ceiling, stalactites and glowing crystals, and a warm
// brick wall over a wooden floor. Both keep the ground band's top at kGroundY.
#include <array>
#include <cmath>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

/// Soft blobs of a lighter and a darker tone, so a flat wall reads as rock.
void RockTexture(Canvas& c, Color light, Color dark, uint32_t seed) {
    // Even blobs are light and odd ones dark, thirty of each, and every blob fades to alpha 0 at
    // its rim so no outline shows.
    Random rnd(seed);
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), rnd.Range(kBackdropMin.y, kBackdropMax.y)};
        const float r = rnd.Range(0.7f, 2.0f);
        const Color tone = (i % 2 == 0 ? light : dark).WithAlpha(rnd.Range(0.25f, 0.55f));
        c.Circle(at, r, c.Radial(at, r, tone, tone.WithAlpha(0)));
    }
}

// The outline is a flat foot, two shoulders at 0.7 of the height and a tip. The tip moves sideways
// by the whole `lean` and the shoulders by 0.7 of it, which keeps the sides parallel to the axis.
// With height 1.35 and lean 0.05 the shoulders sit 0.945 up, shifted 0.035.
void Crystal(Canvas& c, Vec2 base, float height, float lean, Color color) {
    const Vec2 tip = base + Vec2{lean, height};
    const float w = height * 0.22f;
    const std::array<Vec2, 5> shape{base + Vec2{-w, 0}, base + Vec2{-w, height * 0.7f} + Vec2{lean * 0.7f, 0}, tip,
                                    base + Vec2{w, height * 0.7f} + Vec2{lean * 0.7f, 0}, base + Vec2{w, 0}};
    c.Polygon(shape, Paint::Solid(color));
    // The lit face closes diagonally from the right shoulder to the foot, so the lower right
    // corner keeps the darker colour.
    const std::array<Vec2, 4> facet{base + Vec2{-w * 0.2f, 0}, base + Vec2{-w * 0.2f, height * 0.7f} + Vec2{lean * 0.7f, 0},
                                    tip, base + Vec2{w, height * 0.7f} + Vec2{lean * 0.7f, 0}};
    c.Polygon(facet, Paint::Solid(Color::Lerp(color, Hex(0xFFFFFF), 0.35f)));
}

// The glow lies behind, the two side crystals lean outwards, and the tall middle one comes last to
// stand in front. Every offset is a multiple of `size`, so the cluster scales as a whole.
void CrystalCluster(Canvas& c, Vec2 at, float size) {
    const Color glow = Hex(0x62F0DE, 0.35f);
    c.Circle(at + Vec2{0, size * 0.6f}, size * 1.8f, c.Radial(at + Vec2{0, size * 0.6f}, size * 1.8f, glow, glow.WithAlpha(0)));
    Crystal(c, at + Vec2{-0.35f, 0} * size, 0.9f * size, -0.25f * size, Hex(0x2EB8B0));
    Crystal(c, at + Vec2{0.35f, 0} * size, 0.8f * size, 0.3f * size, Hex(0x2EB8B0));
    Crystal(c, at, 1.35f * size, 0.05f * size, Hex(0x45D6C8));
}

/// A wooden window frame around a patch of sky, `half` its half size, with its sill.
void Window(Canvas& c, Vec2 centre, Vec2 half) {
    const Vec2 lo = centre - half, hi = centre + half;
    c.Circle(centre, half.y * 2.4f, c.Radial(centre, half.y * 2.4f, Hex(0xFFE9C0, 0.3f), Hex(0xFFE9C0, 0)));
    c.RoundRect(lo - Vec2{0.16f, 0.16f}, hi + Vec2{0.16f, 0.16f}, 0.08f, Paint::Solid(Hex(0x4A2E1C)));
    c.Rect(lo, hi, c.Vertical(hi.y, Hex(0x6FC3F0), lo.y, Hex(0xD6F1FF)));
    // The cloud's offset and size are fixed rather than taken from `half`, so a window of another
    // size needs them checked. The bars and the frame come later and lie over the view.
    PaintCloud(c, centre + Vec2{-0.3f, 0.5f}, 0.32f, Hex(0xFFFFFF));
    c.Rect({lo.x, lo.y}, {hi.x, lo.y + half.y * 0.5f}, Paint::Solid(Hex(0x8CCB7A)));
    c.Line({centre.x, lo.y}, {centre.x, hi.y}, 0.12f, Paint::Solid(Hex(0x6B4A32)));
    c.Line({lo.x, centre.y}, {hi.x, centre.y}, 0.12f, Paint::Solid(Hex(0x6B4A32)));
    c.StrokeRoundRect(lo - Vec2{0.08f, 0.08f}, hi + Vec2{0.08f, 0.08f}, 0.05f, 0.16f, Paint::Solid(Hex(0x7A5236)));
    // The sill starts 0.12 below the pane, inside the frame's 0.16 border, so no wall shows
    // between them.
    c.Rect({lo.x - 0.35f, lo.y - 0.34f}, {hi.x + 0.35f, lo.y - 0.12f}, Paint::Solid(Hex(0x8A6040)));
    c.Rect({lo.x - 0.35f, lo.y - 0.4f}, {hi.x + 0.35f, lo.y - 0.34f}, Paint::Solid(Hex(0x3A2414, 0.5f)));
}

}  // namespace

Picture PaintCave(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(kBackdropMax.y, Hex(0x2B2333), kBackdropMin.y, Hex(0x3D3142)));
    RockTexture(c, Hex(0x5E4E68), Hex(0x17121D), 11);
    c.Circle({0, 1.5f}, 10, c.Radial({0, 1.5f}, 10, Hex(0xFFB56B, 0.2f), Hex(0xFFB56B, 0)));
    // Far rock columns rising from the floor, for depth.
    Random far(23);
    // The column feet go 0.5 below the ground line, where the floor painted later hides them.
    for (float x = kBackdropMin.x + 0.6f; x < kBackdropMax.x; x += far.Range(1.6f, 2.8f)) {
        const float w = far.Range(0.7f, 1.3f), top = kGroundY + far.Range(1.5f, 4.5f);
        const std::array<Vec2, 4> column{Vec2{x - w, kGroundY - 0.5f}, Vec2{x - w * 0.25f, top}, Vec2{x + w * 0.2f, top + 0.3f},
                                         Vec2{x + w, kGroundY - 0.5f}};
        c.Polygon(column, c.Vertical(top, Hex(0x3A3044), kGroundY, Hex(0x2C2434)));
    }
    // The ceiling, with stalactites hanging from its edge.
    constexpr std::array<Wave, 2> kCeiling{{{0.3f, 4.5f, 0.6f}, {0.12f, 1.6f, 0.0f}}};
    // The closing edge is the top of the frame instead of the bottom, so the same outline function
    // fills upwards and the wavy line becomes the ceiling's underside.
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, 8.6f, kBackdropMax.y, kCeiling), c.Vertical(kBackdropMax.y, Hex(0x120E17), 8.2f, Hex(0x221B29)));
    // One generator serves the stalactites, the floor stones and the glow worms in turn, so an
    // extra draw in one loop moves everything after it. The far columns have their own and stay
    // put.
    Random rnd(5);
    for (float x = kBackdropMin.x + 0.3f; x < kBackdropMax.x; x += rnd.Range(0.7f, 1.6f)) {
        // Taken from the ceiling's own base and waves, then raised 0.1 so that the root is buried
        // in rock; a drip of length 0.6 hangs about 0.5 below the edge.
        const float top = HillY(x, 8.6f, kCeiling) + 0.1f;
        const float w = rnd.Range(0.18f, 0.42f), len = rnd.Range(0.6f, 1.9f);
        const std::array<Vec2, 3> drip{Vec2{x - w, top}, Vec2{x + w, top}, Vec2{x + rnd.Range(-0.05f, 0.05f), top - len}};
        c.Polygon(drip, Paint::Solid(Hex(0x221B29)));
        c.Line({x - w * 0.35f, top - 0.05f}, {x, top - len * 0.8f}, 0.04f, Paint::Solid(Hex(0x3F3449)));
    }
    // The floor: a rocky band with stones on its rim.
    constexpr std::array<Wave, 2> kFloor{{{0.15f, 3.5f, 0.0f}, {0.06f, 1.1f, 0.4f}}};
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, kGroundY, kBackdropMin.y, kFloor), c.Vertical(kGroundY, Hex(0x3E3242), -12, Hex(0x1A141E)));
    for (float x = kBackdropMin.x; x < kBackdropMax.x; x += rnd.Range(0.4f, 1.1f)) {
        const Vec2 at{x, HillY(x, kGroundY, kFloor) - rnd.Range(0.05f, 0.35f)};
        const Vec2 radii{rnd.Range(0.18f, 0.4f), rnd.Range(0.1f, 0.2f)};
        c.Ellipse(at, radii, Paint::Solid(Hex(0x4D3F52)));
        c.Ellipse(at + Vec2{-0.04f, 0.04f}, radii * 0.6f, Paint::Solid(Hex(0x5E4F63)));
    }
    // Glow worms on the ceiling.
    for (int i = 0; i < 18; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), rnd.Range(5.5f, 8.4f)};
        c.Circle(at, 0.22f, c.Radial(at, 0.22f, Hex(0x7DF5E6, 0.45f), Hex(0x7DF5E6, 0)));
        c.Circle(at, 0.035f, Paint::Solid(Hex(0xD8FFF8)));
    }
    CrystalCluster(c, {-6.1f, kGroundY - 0.1f}, 1.0f);
    CrystalCluster(c, {6.2f, kGroundY - 0.05f}, 0.75f);
    CrystalCluster(c, {-2.6f, kGroundY - 0.15f}, 0.45f);
    return {c.Take(), BackdropPivot()};
}

Picture PaintBrick(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    // This fill is the mortar: the bricks leave gaps through which it shows.
    c.Rect(kBackdropMin, kBackdropMax, Paint::Solid(Hex(0x7E6458)));
    constexpr std::array<unsigned, 5> kBricks{0xA9553F, 0x9E4B38, 0xB2603F, 0x94472F, 0xA35A41};
    constexpr float kRow = 0.5f, kWidth = 1.2f, kMortar = 0.07f;
    Random rnd(17);
    int row = 0;
    // Rows run on until one reaches at least 0.5 below the ground line, so no bare mortar is left
    // above the floor.
    for (float top = kBackdropMax.y; top > kGroundY - kRow; top -= kRow, ++row) {
        // Odd rows begin half a brick, 0.6, further left, which staggers the joints and still
        // fills the left edge.
        const float shift = (row % 2) * kWidth * 0.5f;
        for (float x = kBackdropMin.x - shift; x < kBackdropMax.x; x += kWidth) {
            // The modulo keeps the index inside the table even if the product comes to 5; a draw
            // of 0.5 gives 2.5 and so entry 2.
            const Color base = Hex(kBricks[size_t(rnd.Next() * kBricks.size()) % kBricks.size()]);
            const Vec2 lo{x + kMortar * 0.5f, top - kRow + kMortar * 0.5f}, hi{x + kWidth - kMortar * 0.5f, top - kMortar * 0.5f};
            c.RoundRect(lo, hi, 0.04f, c.Vertical(hi.y, Color::Lerp(base, Hex(0xFFD2B0), 0.12f), lo.y, base));
            c.Rect({lo.x, lo.y}, {hi.x, lo.y + 0.05f}, Paint::Solid(Color::Lerp(base, Hex(0x3A1A10), 0.25f)));
        }
    }
    // Soot and damp stains, and a window onto a bright day.
    for (const auto& [x, y, r] : std::array<std::array<float, 3>, 4>{
             {{-4.8f, 6.2f, 2.2f}, {5.2f, 8.8f, 1.8f}, {-5.6f, -4.4f, 2.0f}, {1.2f, -6.4f, 2.4f}}}) {
        c.Circle({x, y}, r, c.Radial({x, y}, r, Hex(0x2A140C, 0.22f), Hex(0x2A140C, 0)));
    }
    Window(c, {4.05f, -1.9f}, {1.15f, 1.4f});
    // Warm light over the wall and the window, painted before the floor so that the floor keeps
    // its own colours.
    c.Circle({0, 8}, 12, c.Radial({0, 8}, 12, Hex(0xFFE2B0, 0.28f), Hex(0xFFE2B0, 0)));
    // The floor: a skirting board and planks.
    c.Rect({kBackdropMin.x, kBackdropMin.y}, {kBackdropMax.x, kGroundY}, c.Vertical(kGroundY, Hex(0x8A5A36), -12, Hex(0x4E301C)));
    // The board straddles the ground line and covers the joint between wall and floor.
    c.Rect({kBackdropMin.x, kGroundY - 0.05f}, {kBackdropMax.x, kGroundY + 0.28f}, Paint::Solid(Hex(0x5C3A24)));
    c.Rect({kBackdropMin.x, kGroundY + 0.2f}, {kBackdropMax.x, kGroundY + 0.28f}, Paint::Solid(Hex(0x7A5134)));
    for (float y = kGroundY - 0.6f; y > kBackdropMin.y; y -= 0.6f) {
        c.Line({kBackdropMin.x, y}, {kBackdropMax.x, y}, 0.04f, Paint::Solid(Hex(0x3A2414, 0.7f)));
    }
    // Joints between plank ends, only in the first row: they stop 0.6 below the ground line, where
    // the first long seam runs.
    for (float x = kBackdropMin.x + 0.8f; x < kBackdropMax.x; x += 2.3f) {
        c.Line({x, kGroundY - 0.06f}, {x, kGroundY - 0.6f}, 0.04f, Paint::Solid(Hex(0x3A2414, 0.7f)));
    }
    // A soft vignette keeps the eye on the middle.
    c.Rect(kBackdropMin, kBackdropMax, c.Radial({0, 0.5f}, 13, Hex(0x1A0E0A, 0), Hex(0x1A0E0A, 0.5f)));
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
