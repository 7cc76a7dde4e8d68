// The props a level places: the wooden crate of the win box (its inside, its front face and the
// landing glow over its opening), the beam the ropes hang from, the rope's eye bolt and the wall
// plate a grab node is bolted to.
#include <array>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

// Short forms of the shared crate size, so the pictures follow when the header's values change.
constexpr float kW = kCrateHalfWidth, kH = kCrateHalfHeight;
/// Every crate picture covers the same rectangle, so the three line up on one object.
constexpr Vec2 kCrateTopLeft{-kW - 0.2f, kH + 1.5f};
// 3.1 × 3.2 units: 0.2 spare on each side, 1.5 above for the glow's column of light and 0.3 below
// for the shadow.
constexpr Vec2 kCrateSize{2 * kW + 0.4f, 2 * kH + 1.8f};
// The world origin as a fraction from the bottom-left corner: 1.55 / 3.1 = 0.5 across and (3.2 -
// 2.2) / 3.2 = 0.3125 up.
constexpr Vec2 kCratePivot{-kCrateTopLeft.x / kCrateSize.x, (kCrateSize.y - kCrateTopLeft.y) / kCrateSize.y};

constexpr Color kInk = Color::Hex(0x4A2A12);
constexpr Color kWood = Color::Hex(0xE0A462);
constexpr Color kWoodDark = Color::Hex(0xB9773E);
constexpr Color kWoodInside = Color::Hex(0x6E4424);

/// A board with an outline and a little grain.
void Board(Canvas& c, Vec2 lo, Vec2 hi, Color fill, uint32_t seed) {
    // The full board in ink; the inset fill on top leaves 0.045 of it as the outline.
    c.RoundRect(lo, hi, 0.05f, Paint::Solid(kInk));
    const Vec2 in{0.045f, 0.045f};
    c.RoundRect(lo + in, hi - in, 0.035f, c.Vertical(hi.y, Color::Lerp(fill, Hex(0xFFF1D6), 0.25f), lo.y, fill));
    Random rnd(seed);
    // Grain runs along the longer side of the board.
    const bool wide = hi.x - lo.x > hi.y - lo.y;
    for (int i = 0; i < 3; ++i) {
        const float t = rnd.Range(0.25f, 0.75f);
        const Color grain = Color::Lerp(fill, kInk, 0.3f).WithAlpha(0.55f);
        if (wide) {
            // The start stays 0.8 short of the right end and a line is at most 0.7 long, so it
            // ends at least 0.1 inside. That holds for boards at least 0.95 long; shorter ones
            // would turn the range around.
            const float y = lo.y + (hi.y - lo.y) * t, x0 = rnd.Range(lo.x + 0.15f, hi.x - 0.8f);
            c.Line({x0, y}, {x0 + rnd.Range(0.3f, 0.7f), y}, 0.025f, Paint::Solid(grain));
        } else {
            // The same idea upright: 0.5 is kept free for a line of at most 0.4. The posts of the
            // crate's back are 0.68 tall, which leaves a start range of just 0.08.
            const float x = lo.x + (hi.x - lo.x) * t, y0 = rnd.Range(lo.y + 0.1f, hi.y - 0.5f);
            c.Line({x, y0}, {x, y0 + rnd.Range(0.2f, 0.4f)}, 0.025f, Paint::Solid(grain));
        }
    }
}

void Nail(Canvas& c, Vec2 at) {
    c.Circle(at, 0.045f, Paint::Solid(Hex(0x5A4A3A)));
    c.Circle(at + Vec2{-0.012f, 0.012f}, 0.018f, Paint::Solid(Hex(0xD8CFC4)));
}

}  // namespace

// Holds what lies behind an object dropped into the crate: shadow, inner wall and back rim.
// PaintCrateFront has the same canvas and pivot, so drawn over this one at the same position it
// closes the crate.
Picture PaintCrateBack(float ppu) {
    Canvas c(kCrateTopLeft, kCrateSize, ppu);
    // Its shadow on the ground.
    c.Ellipse({0, -kH - 0.02f}, {kW + 0.15f, 0.16f}, c.Radial({0, -kH}, kW + 0.15f, Hex(0x000000, 0.35f), Hex(0x000000, 0)));
    // The inside: the far wall seen over the front rim, darker toward the bottom.
    const float rim = kH + 0.32f;
    // Narrower at the top by 0.1 on each side. The lower edge, at kH - 0.1, lies behind the
    // front's top rail, which reaches up to kH + 0.02.
    const std::array<Vec2, 4> inside{Vec2{-kW + 0.1f, rim}, Vec2{kW - 0.1f, rim}, Vec2{kW, kH - 0.1f}, Vec2{-kW, kH - 0.1f}};
    c.Polygon(inside, c.Vertical(rim, kWoodInside, kH - 0.1f, Hex(0x3E2412)));
    // Seams between the wall's boards, at x = -0.65, 0.05 and 0.75. The factor 1.03 spreads their
    // lower ends to follow the widening wall.
    for (float x = -kW + 0.7f; x < kW - 0.3f; x += 0.7f) {
        c.Line({x, rim - 0.02f}, {x * 1.03f, kH - 0.05f}, 0.03f, Paint::Solid(Hex(0x2E1A0C, 0.6f)));
    }
    // The rim goes on after the wall and seams to cover their upper ends. Each board has its own
    // seed, so the grain differs from board to board.
    Board(c, {-kW + 0.05f, rim - 0.02f}, {kW - 0.05f, rim + 0.16f}, kWoodDark, 1);
    Board(c, {-kW, kH - 0.2f}, {-kW + 0.26f, rim + 0.16f}, kWoodDark, 2);
    Board(c, {kW - 0.26f, kH - 0.2f}, {kW, rim + 0.16f}, kWoodDark, 3);
    return {c.Take(), kCratePivot};
}

Picture PaintCrateFront(float ppu) {
    Canvas c(kCrateTopLeft, kCrateSize, ppu);
    // Three planks, then the frame and a diagonal brace over them.
    const float plank = 2 * kH / 3;
    for (int i = 0; i < 3; ++i) {
        // The planks are about 0.467 tall, with lower edges at -0.7, -0.233 and 0.233. Each one up
        // is mixed 12% further toward the dark wood.
        const float y0 = -kH + plank * i;
        Board(c, {-kW + 0.1f, y0}, {kW - 0.1f, y0 + plank}, Color::Lerp(kWood, kWoodDark, 0.12f * i), 10 + i);
    }
    // Corners go round the shape: lower left, then right along the bottom, then the upper right
    // and back left. Swapping the last two would make the sides cross.
    const std::array<Vec2, 4> brace{Vec2{-kW + 0.3f, -kH + 0.15f}, Vec2{-kW + 0.65f, -kH + 0.15f},
                                    Vec2{kW - 0.3f, kH - 0.15f}, Vec2{kW - 0.65f, kH - 0.15f}};
    c.Polygon(brace, Paint::Solid(kInk));
    // The fill is 0.23 wide inside the brace's 0.35, and the ink left around it forms the outline.
    const std::array<Vec2, 4> braceFill{Vec2{-kW + 0.37f, -kH + 0.2f}, Vec2{-kW + 0.6f, -kH + 0.2f},
                                        Vec2{kW - 0.37f, kH - 0.2f}, Vec2{kW - 0.6f, kH - 0.2f}};
    c.Polygon(braceFill, Paint::Solid(kWoodDark));
    // The rails come after the brace and hide its ends, which stop 0.15 from the top and bottom
    // while the rails are 0.22 deep. The posts come last and cover the ends of the rails.
    Board(c, {-kW, kH - 0.22f}, {kW, kH + 0.02f}, kWoodDark, 20);
    Board(c, {-kW, -kH}, {kW, -kH + 0.22f}, kWoodDark, 21);
    Board(c, {-kW - 0.02f, -kH - 0.02f}, {-kW + 0.3f, kH + 0.04f}, Color::Lerp(kWoodDark, kInk, 0.1f), 22);
    Board(c, {kW - 0.3f, -kH - 0.02f}, {kW + 0.02f, kH + 0.04f}, Color::Lerp(kWoodDark, kInk, 0.1f), 23);
    // Three nails per post, near both ends and in the middle, at x = ±1.2, close to the post's
    // centre line.
    for (float sx : {-1.0f, 1.0f}) {
        for (float y : {-kH + 0.11f, kH - 0.1f}) Nail(c, {sx * (kW - 0.15f), y});
        Nail(c, {sx * (kW - 0.15f), 0});
    }
    // A painted target on the front says "land here".
    const Vec2 mark{0, -0.02f};
    c.Circle(mark, 0.36f, Paint::Solid(Hex(0xFFFFFF, 0.85f)));
    c.Circle(mark, 0.27f, Paint::Solid(Hex(0xE8504A)));
    c.Circle(mark, 0.17f, Paint::Solid(Hex(0xFFFFFF)));
    c.Circle(mark, 0.08f, Paint::Solid(Hex(0xE8504A)));
    return {c.Take(), kCratePivot};
}

// Made to be laid over the crate: its colours fade to full transparency and it shares the crate's
// canvas, so the light sits on the opening without an offset.
Picture PaintCrateGlow(float ppu) {
    Canvas c(kCrateTopLeft, kCrateSize, ppu);
    const Vec2 centre{0, kH + 0.15f};
    // A column of light rising from the opening, brightest at the rim.
    const std::array<Vec2, 4> column{Vec2{-kW + 0.25f, kH + 0.1f}, Vec2{kW - 0.25f, kH + 0.1f},
                                     Vec2{kW + 0.05f, kH + 1.45f}, Vec2{-kW - 0.05f, kH + 1.45f}};
    c.Polygon(column, c.Vertical(kH + 0.1f, Hex(0xFFF6B8, 0.55f), kH + 1.45f, Hex(0xFFF6B8, 0)));
    c.Ellipse(centre, {kW + 0.1f, 0.6f}, c.Radial(centre, kW + 0.1f, Hex(0xFFF3A6, 0.95f), Hex(0xFFD84A, 0)));
    // A smaller white core over the yellow halo makes the middle of the opening the brightest
    // spot.
    c.Ellipse(centre, {kW - 0.3f, 0.22f}, c.Radial(centre, kW - 0.3f, Hex(0xFFFFFF, 0.8f), Hex(0xFFF3A6, 0)));
    return {c.Take(), kCratePivot};
}

Picture PaintBeam(float ppu) {
    constexpr float kHalf = 6.0f, kHalfHeight = 0.22f;
    // Only the lower 0.12 margin holds the shadow; the equal one above keeps the beam's middle on
    // the pivot. There is no margin at the sides, so the beam runs to the edges of the picture.
    Canvas c({-kHalf, kHalfHeight + 0.12f}, {2 * kHalf, 2 * kHalfHeight + 0.24f}, ppu);
    // Starts 0.02 inside the beam, where the ink covers it, so no gap shows between the beam and
    // its shadow.
    c.Rect({-kHalf, -kHalfHeight - 0.12f}, {kHalf, -kHalfHeight + 0.02f}, c.Vertical(-kHalfHeight, Hex(0x000000, 0.25f),
                                                                                     -kHalfHeight - 0.12f, Hex(0x000000, 0)));
    c.Rect({-kHalf, -kHalfHeight}, {kHalf, kHalfHeight}, Paint::Solid(kInk));
    // Inset at the top and bottom only, which leaves the ends without an outline.
    c.Rect({-kHalf, -kHalfHeight + 0.05f}, {kHalf, kHalfHeight - 0.05f},
           c.Vertical(kHalfHeight, Hex(0xC08A52), -kHalfHeight, Hex(0x8A5A30)));
    c.Rect({-kHalf, kHalfHeight - 0.11f}, {kHalf, kHalfHeight - 0.05f}, Paint::Solid(Hex(0xE0B078)));
    Random rnd(31);
    for (int i = 0; i < 20; ++i) {
        // Heights run from -0.14 to 0.08, below the light strip that begins at 0.11.
        const float x = rnd.Range(-kHalf, kHalf - 1), y = rnd.Range(-kHalfHeight + 0.08f, kHalfHeight - 0.14f);
        c.Line({x, y}, {x + rnd.Range(0.4f, 1.2f), y}, 0.025f, Paint::Solid(Hex(0x5E3A1C, 0.5f)));
    }
    // Nine bolts, from x = -5.5 to 5.7 in steps of 1.4.
    for (float x = -kHalf + 0.5f; x < kHalf; x += 1.4f) {
        c.Circle({x, 0}, 0.08f, Paint::Solid(Hex(0x4A4036)));
        c.Circle({x - 0.02f, 0.02f}, 0.035f, Paint::Solid(Hex(0xBFB6AA)));
    }
    return {c.Take(), {0.5f, 0.5f}};
}

Picture PaintRope(float ppu) {
    // One unit of rope, lit from the left; a renderer tints it and stretches it to length.
    constexpr float kHalf = 0.05f;
    Canvas c({-kHalf, 1}, {2 * kHalf, 1}, ppu);
    // Paint::Linear is called directly with pixel points, hence the P calls; Canvas::Vertical
    // cannot make a sideways gradient. Both halves are white at x = -0.01, so they meet without a
    // seam, and nothing varies along y, so stretching the rope leaves no marks.
    c.Rect({-kHalf, 0}, {0, 1}, Paint::Linear(c.P({-kHalf, 0}), Hex(0x6A6A6A), c.P({-0.01f, 0}), Hex(0xFFFFFF)));
    c.Rect({0, 0}, {kHalf, 1}, Paint::Linear(c.P({-0.01f, 0}), Hex(0xFFFFFF), c.P({kHalf, 0}), Hex(0x5A5A5A)));
    return {c.Take(), {0.5f, 0.0f}};
}

Picture PaintHook(float ppu) {
    Canvas c({-0.2f, 0.2f}, {0.4f, 0.4f}, ppu);
    c.Circle({0, 0}, 0.11f, Paint::Solid(Hex(0x3C434A)));
    c.Circle({0, 0}, 0.085f, c.Radial({-0.03f, 0.03f}, 0.12f, Hex(0xE4E9EE), Hex(0x8A949E)));
    // The eye is a painted dark disc, not a hole, so nothing behind the bolt shows through.
    c.Circle({0, 0}, 0.04f, Paint::Solid(Hex(0x3C434A)));
    return {c.Take(), {0.5f, 0.5f}};
}

Picture PaintFinger(float ppu) {
    // A gloved hand pointing up; the picture stands on the fingertip, so the tip traces the hint.
    Canvas c({-0.4f, 0.08f}, {0.8f, 1.02f}, ppu);
    const Color ink = Hex(0x2B2D42), glove = Hex(0xFFFFFF), shade = Hex(0xDDE2EC);
    // One gradient shared by finger, palm and thumb, so the shading runs on across their joints.
    const Paint fill = c.Radial({-0.1f, -0.3f}, 0.6f, glove, shade);
    c.Ellipse({0.02f, -0.6f}, {0.33f, 0.12f}, Paint::Solid(Hex(0x000000, 0.18f)));  // soft shadow
    // The ink shapes of all three parts come first and their fills after. Finishing one part at a
    // time would leave ink lines where they join. Each fill is 0.035 smaller on every side.
    c.Line({0, -0.06f}, {0, -0.45f}, 0.22f, Paint::Solid(ink));
    c.RoundRect({-0.27f, -0.8f}, {0.22f, -0.36f}, 0.15f, Paint::Solid(ink));
    c.Ellipse({-0.26f, -0.5f}, {0.1f, 0.15f}, Paint::Solid(ink));
    c.Line({0, -0.06f}, {0, -0.45f}, 0.15f, fill);
    c.RoundRect({-0.235f, -0.765f}, {0.185f, -0.395f}, 0.12f, fill);
    c.Ellipse({-0.26f, -0.5f}, {0.065f, 0.115f}, fill);
    for (float y : {-0.5f, -0.6f}) c.Line({0.07f, y}, {0.16f, y}, 0.025f, Paint::Solid(ink));
    c.RoundRect({-0.2f, -0.93f}, {0.16f, -0.78f}, 0.04f, Paint::Solid(ink));
    c.RoundRect({-0.17f, -0.9f}, {0.13f, -0.81f}, 0.03f, Paint::Solid(Hex(0x3DC1B9)));
    // The fingertip is the world origin, 0.08 below the top of a canvas 1.02 tall, so the pivot is
    // about 0.92 up from the bottom.
    return {c.Take(), {0.5f, 1 - 0.08f / 1.02f}};
}

Picture PaintPlate(float ppu) {
    constexpr float kHalf = 0.34f;
    // The 0.08 margin has room for the shadow, which is shifted 0.03 right and 0.05 down. It is
    // equal on all sides to keep the plate centred on its pivot.
    Canvas c({-kHalf - 0.08f, kHalf + 0.08f}, {2 * kHalf + 0.16f, 2 * kHalf + 0.16f}, ppu);
    c.RoundRect({-kHalf + 0.03f, -kHalf - 0.05f}, {kHalf + 0.03f, kHalf - 0.05f}, 0.1f, Paint::Solid(Hex(0x000000, 0.3f)));
    c.RoundRect({-kHalf, -kHalf}, {kHalf, kHalf}, 0.1f, Paint::Solid(Hex(0x3C434A)));
    c.RoundRect({-kHalf + 0.04f, -kHalf + 0.04f}, {kHalf - 0.04f, kHalf - 0.04f}, 0.07f,
                c.Radial({-0.12f, 0.12f}, 0.6f, Hex(0xC9D1D8), Hex(0x7D8894)));
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 b{sx * (kHalf - 0.1f), sy * (kHalf - 0.1f)};
            c.Circle(b, 0.045f, Paint::Solid(Hex(0x3C434A)));
            // The highlight offset is not mirrored with the corner, so all four bolts are lit from
            // the upper left like the plate.
            c.Circle(b + Vec2{-0.01f, 0.01f}, 0.02f, Paint::Solid(Hex(0xE4E9EE)));
        }
    }
    return {c.Take(), {0.5f, 0.5f}};
}

}  // namespace scenery
