// The collectibles and where they go: the star, the coin, the three gems, the level's item icon
// (dim until something is collected) and the gem slots (empty, then holding their gem).
#include <array>
#include <cmath>
#include <vector>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

// The outline colour of the lit star and of the gems. The coin and the dim star bring their own
// dark colours.
constexpr Color kInk = Color::Hex(0x2B2D42);

// Walks ten corners counter-clockwise, 36 degrees apart, swapping between the two radii. It starts
// straight up: i = 0 is a tip at 90 degrees, i = 1 a notch at 126, i = 2 the next tip at 162.
std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float a = engine::kPi / 2 + static_cast<float>(i) * engine::kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return points;
}

/// A plump gold star with an ink outline and a shine; `dim` paints its empty silhouette instead.
void Star(Canvas& c, Vec2 at, float r, bool dim) {
    // The full-size shape goes down first; the smaller stars painted over it leave its margin
    // visible as the outline. The layers must keep this order.
    c.Polygon(StarPoints(at, r, r * 0.5f), Paint::Solid(dim ? Hex(0x000000, 0.35f) : kInk));
    if (dim) {
        c.Polygon(StarPoints(at, r * 0.8f, r * 0.4f), Paint::Solid(Hex(0xFFFFFF, 0.22f)));
        return;
    }
    // World y points up, so the offset puts the light centre to the upper left of the middle.
    c.Polygon(StarPoints(at, r * 0.84f, r * 0.42f), c.Radial(at + Vec2{-0.2f, 0.25f} * r, r * 1.2f, Hex(0xFFF3A0), Hex(0xF5A623)));
    c.Polygon(StarPoints(at + Vec2{-0.06f, 0.08f} * r, r * 0.38f, r * 0.19f), Paint::Solid(Hex(0xFFFFFF, 0.5f)));
}

// Stacks discs from largest to smallest, so each leaves a ring of the one below: dark rim from r
// to 0.88 r, gold to 0.66 r, a groove to 0.6 r, then the face with its star. The dim form stops
// after two translucent discs.
void Coin(Canvas& c, Vec2 at, float r, bool dim) {
    if (dim) {
        c.Circle(at, r, Paint::Solid(Hex(0x000000, 0.35f)));
        c.Circle(at, r * 0.72f, Paint::Solid(Hex(0xFFFFFF, 0.18f)));
        return;
    }
    c.Circle(at, r, Paint::Solid(Hex(0x7A4B0C)));
    c.Circle(at, r * 0.88f, c.Radial(at + Vec2{-0.3f, 0.35f} * r, r * 1.4f, Hex(0xFFE98A), Hex(0xE09A1C)));
    c.Circle(at, r * 0.66f, Paint::Solid(Hex(0xC9841A)));
    c.Circle(at, r * 0.6f, c.Radial(at + Vec2{0.2f, -0.2f} * r, r, Hex(0xFFD75A), Hex(0xF2B63A)));
    c.Polygon(StarPoints(at, r * 0.4f, r * 0.18f), Paint::Solid(Hex(0xFFF6C8)));
    c.Ellipse(at + Vec2{-0.35f, 0.45f} * r, Vec2{0.22f, 0.1f} * r, Paint::Solid(Hex(0xFFFFFF, 0.7f)));
}

// Picks the branch in GemOutline. A new cut needs a case there, since the switch has no default
// and would return an empty outline.
enum class Cut { Round, Step, Kite };

struct GemLook {
    Cut cut;
    Color light, base, deep;
};

// Indexed by the `which` of Gem and Slot. The painters below pass fixed numbers 0, 1 and 2, so
// reordering the rows would change which gem each of them paints.
constexpr std::array<GemLook, 3> kGems{{
    {Cut::Round, Color::Hex(0xFF8A9A), Color::Hex(0xE0233C), Color::Hex(0x8E0C22)},
    {Cut::Step, Color::Hex(0x9BF5B8), Color::Hex(0x1FB45A), Color::Hex(0x0B6B33)},
    {Cut::Kite, Color::Hex(0x9CC8FF), Color::Hex(0x2B6FE0), Color::Hex(0x123C8E)},
}};

/// The outline of a cut around `at`, `r` its half height; `k` scales it toward the centre.
std::vector<Vec2> GemOutline(Cut cut, Vec2 at, float r, float k) {
    // For one cut, the number and order of the corners stay the same whatever `r` and `k` are. Gem
    // relies on this to join two outlines corner by corner.
    std::vector<Vec2> p;
    switch (cut) {
        case Cut::Round:
            for (int i = 0; i < 8; ++i) {
                // Starting at 22.5 degrees lays a flat side on top, between the corners at 67.5
                // and 112.5 degrees, instead of a point.
                const float a = engine::kPi / 8 + static_cast<float>(i) * engine::kPi / 4;
                p.push_back(at + Vec2{std::cos(a), std::sin(a)} * (r * k));
            }
            break;
        case Cut::Step: {
            // A rectangle with its corners cut off by `e`. For r = 0.27 and k = 1 the half width
            // is 0.2025, the half height 0.27 and the cut 0.081.
            const float w = 0.75f * r * k, h = r * k, e = 0.3f * r * k;
            p = {at + Vec2{-w + e, h}, at + Vec2{w - e, h},  at + Vec2{w, h - e},   at + Vec2{w, -h + e},
                 at + Vec2{w - e, -h}, at + Vec2{-w + e, -h}, at + Vec2{-w, -h + e}, at + Vec2{-w, h - e}};
            break;
        }
        case Cut::Kite:
            p = {at + Vec2{0, r * k}, at + Vec2{0.8f * r * k, 0.25f * r * k}, at + Vec2{0, -r * k},
                 at + Vec2{-0.8f * r * k, 0.25f * r * k}};
            break;
    }
    return p;
}

// `which` must be 0 to 2, as the array lookup does not check it. The layers build up from ink
// outline to body, facet edges, table and shine.
void Gem(Canvas& c, size_t which, Vec2 at, float r) {
    const GemLook& g = kGems[which];
    c.Polygon(GemOutline(g.cut, at, r, 1.0f), Paint::Solid(kInk));
    const auto body = GemOutline(g.cut, at, r, 0.86f);
    c.Polygon(body, c.Radial(at + Vec2{-0.3f, 0.4f} * r, r * 1.5f, g.light, g.deep));
    const auto table = GemOutline(g.cut, at + Vec2{0, 0.08f} * r, r, 0.45f);
    for (size_t i = 0; i < body.size(); ++i) {
        // The table is painted after these lines and covers their inner ends. Their thickness is
        // in world units and does not grow with `r`.
        c.Line(body[i], table[i], 0.02f, Paint::Solid(g.deep.WithAlpha(0.7f)));
    }
    c.Polygon(table, Paint::Solid(Color::Lerp(g.base, g.light, 0.45f)));
    c.Ellipse(at + Vec2{-0.28f, 0.36f} * r, Vec2{0.16f, 0.08f} * r, Paint::Solid(Hex(0xFFFFFF, 0.85f)));
}

/// A round badge of the item icon, dark glass on a light rim.
void Badge(Canvas& c, float r, bool lit) {
    c.Circle({0, 0}, r, Paint::Solid(Hex(0xFFFFFF, 0.9f)));
    // The rim is 0.05 units wide at any radius, so `r` has to be larger than that.
    c.Circle({0, 0}, r - 0.05f, lit ? c.Radial({0, 0}, r, Hex(0xFFF3B0), Hex(0x5B7BD5)) : Paint::Solid(Hex(0x3A4A78, 0.85f)));
}

constexpr float kItemR = 0.36f;

// Centres the canvas on the world origin, which matches the pivot of one half. With half = 0.5 and
// ppu = 100 the picture is 100 × 100 pixels. `paint` is a plain function pointer, so the lambdas
// given to it cannot capture anything.
Picture Square(float half, float ppu, void (*paint)(Canvas&, float)) {
    Canvas c({-half, half}, {2 * half, 2 * half}, ppu);
    paint(c, half);
    return {c.Take(), {0.5f, 0.5f}};
}

/// A stone socket in a wall plaque, holding its gem's shadow or the gem itself.
Picture Slot(size_t which, bool lit, float ppu) {
    constexpr float kHalf = 0.5f;
    Canvas c({-kHalf, kHalf}, {2 * kHalf, 2 * kHalf}, ppu);
    c.RoundRect({-0.46f, -0.46f}, {0.46f, 0.46f}, 0.12f, Paint::Solid(Hex(0x3A3A44)));
    c.RoundRect({-0.41f, -0.41f}, {0.41f, 0.41f}, 0.09f, c.Vertical(0.41f, Hex(0x8C8C96), -0.41f, Hex(0x5E5E68)));
    c.RoundRect({-0.33f, -0.33f}, {0.33f, 0.33f}, 0.07f, c.Vertical(0.33f, Hex(0x2C2C34), -0.33f, Hex(0x4A4A54)));
    if (lit) {
        // The glow reaches 0.4, past the hollow's edge at 0.33, and so spills onto the frame. It
        // has to come before the gem, which would otherwise be tinted by it.
        c.Circle({0, 0}, 0.4f, c.Radial({0, 0}, 0.42f, kGems[which].light.WithAlpha(0.7f), kGems[which].light.WithAlpha(0)));
        Gem(c, which, {0, 0}, 0.27f);
    } else {
        // Same cut and size as the lit gem, so the shadow and the gem fill the same place when the
        // pictures are swapped.
        c.Polygon(GemOutline(kGems[which].cut, {0, 0}, 0.27f, 1.0f), Paint::Solid(Hex(0x000000, 0.45f)));
        c.Polygon(GemOutline(kGems[which].cut, {0, 0}, 0.27f, 0.8f), Paint::Solid(kGems[which].base.WithAlpha(0.18f)));
    }
    return {c.Take(), {0.5f, 0.5f}};
}

}  // namespace

Picture PaintStar(float ppu) {
    return Square(0.42f, ppu, [](Canvas& c, float) { Star(c, {0, 0}, kItemR + 0.04f, false); });
}
Picture PaintCoin(float ppu) {
    return Square(0.32f, ppu, [](Canvas& c, float) { Coin(c, {0, 0}, 0.28f, false); });
}
Picture PaintRuby(float ppu) {
    return Square(0.36f, ppu, [](Canvas& c, float) { Gem(c, 0, {0, 0}, 0.32f); });
}
Picture PaintEmerald(float ppu) {
    return Square(0.36f, ppu, [](Canvas& c, float) { Gem(c, 1, {0, 0}, 0.32f); });
}
Picture PaintSapphire(float ppu) {
    return Square(0.36f, ppu, [](Canvas& c, float) { Gem(c, 2, {0, 0}, 0.32f); });
}
Picture PaintIconStarEmpty(float ppu) {
    // The star sits 0.02 low because its lower tips reach down only about 0.81 of its radius: it
    // spans from 0.32 to about -0.295, nearly even within the badge.
    return Square(0.5f, ppu, [](Canvas& c, float h) { Badge(c, h, false); Star(c, {0, -0.02f}, 0.34f, true); });
}
Picture PaintIconStar(float ppu) {
    return Square(0.5f, ppu, [](Canvas& c, float h) { Badge(c, h, true); Star(c, {0, -0.02f}, 0.36f, false); });
}
Picture PaintIconCoinEmpty(float ppu) {
    return Square(0.5f, ppu, [](Canvas& c, float h) { Badge(c, h, false); Coin(c, {0, 0}, 0.3f, true); });
}
Picture PaintIconCoin(float ppu) {
    return Square(0.5f, ppu, [](Canvas& c, float h) { Badge(c, h, true); Coin(c, {0, 0}, 0.3f, false); });
}
Picture PaintSlotRuby(float ppu) { return Slot(0, false, ppu); }
Picture PaintSlotRubyLit(float ppu) { return Slot(0, true, ppu); }
Picture PaintSlotEmerald(float ppu) { return Slot(1, false, ppu); }
Picture PaintSlotEmeraldLit(float ppu) { return Slot(1, true, ppu); }
Picture PaintSlotSapphire(float ppu) { return Slot(2, false, ppu); }
Picture PaintSlotSapphireLit(float ppu) { return Slot(2, true, ppu); }

Picture PaintPlaque(float ppu) {
    // A carved stone slab the gem slots are set in, 3.4 × 1.2.
    Canvas c({-1.75f, 0.65f}, {3.5f, 1.3f}, ppu);
    c.RoundRect({-1.68f, -0.62f}, {1.72f, 0.56f}, 0.16f, Paint::Solid(Hex(0x000000, 0.3f)));
    c.RoundRect({-1.7f, -0.6f}, {1.7f, 0.6f}, 0.16f, Paint::Solid(Hex(0x3A3A44)));
    c.RoundRect({-1.64f, -0.54f}, {1.64f, 0.54f}, 0.12f, c.Vertical(0.54f, Hex(0xB8B2A6), -0.54f, Hex(0x857F74)));
    // A fixed seed scratches the slab the same way each time. Adding or reordering draws from
    // `rnd` changes the marks that follow.
    Random rnd(77);
    for (int i = 0; i < 14; ++i) {
        const Vec2 a{rnd.Range(-1.5f, 1.4f), rnd.Range(-0.45f, 0.45f)};
        c.Line(a, a + Vec2{rnd.Range(0.05f, 0.25f), rnd.Range(-0.08f, 0.08f)}, 0.02f, Paint::Solid(Hex(0x5E584E, 0.5f)));
    }
    return {c.Take(), {0.5f, 0.5f}};
}

}  // namespace scenery
