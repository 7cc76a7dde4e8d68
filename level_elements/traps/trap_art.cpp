/*
 * Paints the trap and sign pictures in code and serves them by name. Each painter draws on a
 * canvas in world-like units, back to front, usually a dark ink shape first and a smaller coloured
 * one over it, so the ink left showing becomes the outline. A table pairs names with painters; the
 * name list, the name check and the lookup are all built on it. TrapArt uses the lookup when it
 * wakes to fill the SpriteRenderer beside it.
 */
#include "level_elements/traps/trap_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/scenery_art.h"
#include "game/scenery_paint.h"

namespace {

using scenery::Canvas;
using scenery::Picture;
using engine::Color;
using engine::Paint;
using engine::Vec2;

constexpr float kPpu = 120.0f;
constexpr float kPi = 3.14159265f;

constexpr Color kInk = Color::Hex(0x2B2D42);
constexpr Color kSteel = Color::Hex(0xD5DCE3);
constexpr Color kSteelMid = Color::Hex(0xA7B3BF);
constexpr Color kSteelDark = Color::Hex(0x6C7885);
constexpr Color kRust = Color::Hex(0x8A4B2A);
constexpr Color kDanger = Color::Hex(0xF2C230);

Paint Solid(Color c) { return Paint::Solid(c); }

/// A row of steel spikes on a bolted base, 2 × 0.6 units around its centre.
Picture PaintSpikes(float ppu) {
    // The canvas takes its top-left corner and its size, with y pointing up: here x runs from
    // -1.05 to 1.05 and y from 0.35 down to -0.35.
    Canvas c({-1.05f, 0.35f}, {2.1f, 0.7f}, ppu);
    const float base = -0.18f;
    for (int i = 0; i < 6; ++i) {
        // Six spikes share a width of 1.96, about 0.327 each: the first spans -0.98 to about
        // -0.653 with its tip at -0.817, and the last ends at 0.98.
        const float x0 = -0.98f + i * (1.96f / 6), x1 = x0 + 1.96f / 6, mid = (x0 + x1) / 2;
        const std::array<Vec2, 3> outline{Vec2{x0, base}, Vec2{mid, 0.3f}, Vec2{x1, base}};
        c.Polygon(outline, Solid(kInk));
        // The left half is light and the right half dark, which gives the flat triangle a ridge.
        // Both halves stop 0.04 short of the outline's feet so the ink shows.
        const std::array<Vec2, 3> lit{Vec2{x0 + 0.04f, base}, Vec2{mid, 0.24f}, Vec2{mid, base}};
        const std::array<Vec2, 3> dark{Vec2{mid, base}, Vec2{mid, 0.24f}, Vec2{x1 - 0.04f, base}};
        c.Polygon(lit, c.Vertical(0.3f, Color::Hex(0xFFFFFF), base, kSteel));
        c.Polygon(dark, c.Vertical(0.3f, kSteelMid, base, kSteelDark));
        c.Circle({mid, 0.25f}, 0.02f, Solid(Color::Hex(0xE84A5F)));  // a bloodless warning tip
    }
    // Drawn after the spikes, so the base covers their feet; its top edge, at -0.16, lies just
    // above their base line of -0.18.
    c.RoundRect({-1.02f, -0.32f}, {1.02f, base + 0.02f}, 0.05f, Solid(kInk));
    c.RoundRect({-0.98f, -0.28f}, {0.98f, base - 0.02f}, 0.03f, c.Vertical(base, kSteelMid, -0.28f, kSteelDark));
    for (int i = 0; i < 8; ++i) {
        const float x = -0.9f + i * (1.8f / 7);
        const std::array<Vec2, 4> stripe{Vec2{x, -0.27f}, Vec2{x + 0.1f, -0.27f}, Vec2{x + 0.16f, base - 0.03f},
                                         Vec2{x + 0.06f, base - 0.03f}};
        c.Polygon(stripe, Solid(kDanger.WithAlpha(0.85f)));
    }
    return {c.Take(), {0.5f, 0.5f}};
}

/// A toothed steel disc of radius 0.62 with a hub, seen face on.
Picture PaintSawBlade(float ppu) {
    Canvas c({-0.66f, 0.66f}, {1.32f, 1.32f}, ppu);
    constexpr int kTeeth = 14;
    std::vector<Vec2> teeth;
    for (int i = 0; i < kTeeth; ++i) {
        // Each tooth takes 1/14 of a turn, about 25.7 degrees, and its back slopes down over the
        // first 70 percent of that, 18 degrees.
        const float a0 = 2 * kPi * i / kTeeth, a1 = a0 + 2 * kPi / kTeeth * 0.7f;
        teeth.push_back({0.5f * std::cos(a0), 0.5f * std::sin(a0)});
        // The tip shares its angle with the root before it, so that face is steep and radial. It
        // faces clockwise, the way the saw blades spin.
        teeth.push_back({0.63f * std::cos(a0), 0.63f * std::sin(a0)});
        teeth.push_back({0.52f * std::cos(a1), 0.52f * std::sin(a1)});
    }
    c.Polygon(teeth, Solid(kInk));
    c.Circle({0, 0}, 0.5f, Solid(kInk));
    // The steel stops at 0.46, leaving a 0.04 ring of ink inside the 0.5 disc.
    c.Circle({0, 0}, 0.46f, c.Radial({-0.15f, 0.15f}, 0.6f, Color::Hex(0xF4F7FA), kSteelMid));
    for (int i = 0; i < 6; ++i) {  // machined grooves catch the light as it spins
        const float a = 2 * kPi * i / 6;
        // The outer end is turned 0.5 radians, about 29 degrees, past the inner one, so the
        // grooves slant. They start at 0.16, just clear of the hub's 0.15.
        c.Line({0.16f * std::cos(a), 0.16f * std::sin(a)}, {0.4f * std::cos(a + 0.5f), 0.4f * std::sin(a + 0.5f)}, 0.025f,
               Solid(kSteelDark.WithAlpha(0.7f)));
    }
    c.Circle({0, 0}, 0.15f, Solid(kInk));
    c.Circle({0, 0}, 0.12f, Solid(kDanger));
    c.Circle({0, 0}, 0.045f, Solid(kInk));
    // The pivot is the hub's centre; moving it would make the blade wobble as it turns.
    return {c.Take(), {0.5f, 0.5f}};
}

constexpr Color kLeaf = Color::Hex(0x5BBF4A);
constexpr Color kLeafDark = Color::Hex(0x2F7D32);
constexpr Color kMouth = Color::Hex(0xC2304A);
constexpr Color kMouthDark = Color::Hex(0x7D1630);
constexpr Color kTooth = Color::Hex(0xFFF8E8);

/// One jaw of the chomper, hinged at its left end (the picture's pivot), 1.4 long; `upper` points
/// its teeth down.
Picture PaintJaw(bool upper, float ppu) {
    // Multiplying y by this sign mirrors the shell and teeth, so both jaws come from one set of
    // numbers.
    const float s = upper ? 1.0f : -1.0f;
    Canvas c({-0.1f, 0.62f}, {1.6f, 1.24f}, ppu);
    std::vector<Vec2> shell;
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.0f;
        // A half sine wave, weakened toward the tip, makes the jaw fuller near the hinge: the
        // height is about 0.37 a quarter of the way along, 0.46 in the middle and 0.31 at three
        // quarters.
        shell.push_back({t * 1.4f, s * (0.05f + 0.5f * std::sin(t * kPi) * (1.0f - 0.35f * t))});
    }
    // These two points close the shell along y = 0, the line where the jaws meet.
    shell.push_back({1.4f, 0});
    shell.push_back({0, 0});
    c.Polygon(shell, Solid(kInk));
    std::vector<Vec2> inner;
    // Shrinking x by 0.97 and shifting it by 0.02 keeps the inner shape inside both ends: 0
    // becomes 0.02 and 1.4 becomes 1.378.
    for (const Vec2& p : shell) inner.push_back({p.x * 0.97f + 0.02f, p.y * 0.88f});
    // The colours swap with the jaw because the gradient's first height flips sign; in both jaws
    // the lighter green ends up on top.
    c.Polygon(inner, c.Vertical(s * 0.5f, upper ? kLeaf : kLeafDark, 0, upper ? kLeafDark : kLeaf));
    // The rectangles are not mirrored with the sign: each case is spelled out so the lower corner
    // still comes first.
    c.Rect({0.02f, upper ? 0.0f : -0.1f}, {1.38f, upper ? 0.1f : 0.0f}, Solid(kMouth));
    c.Rect({0.02f, upper ? 0.0f : -0.04f}, {1.38f, upper ? 0.04f : 0.0f}, Solid(kMouthDark));
    for (int i = 0; i < 7; ++i) {
        const float x = 0.15f + i * 0.18f;
        // Teeth reach 0.2 across y = 0 into the other jaw's half, which is why the canvas extends
        // equally above and below the hinge line.
        const std::array<Vec2, 3> tooth{Vec2{x - 0.07f, 0}, Vec2{x, -s * 0.2f}, Vec2{x + 0.07f, 0}};
        c.Polygon(tooth, Solid(kInk));
        const std::array<Vec2, 3> white{Vec2{x - 0.05f, 0}, Vec2{x, -s * 0.16f}, Vec2{x + 0.05f, 0}};
        c.Polygon(white, Solid(kTooth));
    }
    if (upper) {  // an angry eye on the upper jaw
        c.Circle({0.55f, 0.36f}, 0.16f, Solid(kInk));
        c.Circle({0.55f, 0.36f}, 0.13f, Solid(Color::Hex(0xFFFFFF)));
        c.Circle({0.6f, 0.34f}, 0.06f, Solid(kInk));
        c.Line({0.36f, 0.52f}, {0.72f, 0.44f}, 0.05f, Solid(kInk));
    }
    // The canvas starts 0.1 left of the hinge and is 1.6 wide, so 0.1 / 1.6 puts the pivot at x =
    // 0. Change the canvas and this must change too.
    return {c.Take(), {0.1f / 1.6f, 0.5f}};
}

// Table entries take only the scale, so these wrappers fix which jaw is painted.
Picture PaintUpperJaw(float ppu) { return PaintJaw(true, ppu); }
Picture PaintLowerJaw(float ppu) { return PaintJaw(false, ppu); }

/// The chomper's stalk and pot, standing on its bottom centre, 1.2 tall.
Picture PaintStalk(float ppu) {
    Canvas c({-0.5f, 1.25f}, {1.0f, 1.3f}, ppu);
    // The stem starts at 0.35, below the pot's top at 0.42, so the pot painted later hides its
    // lower end.
    c.Line({0, 0.35f}, {0.05f, 1.2f}, 0.2f, Solid(kInk));
    c.Line({0, 0.35f}, {0.05f, 1.2f}, 0.13f, Solid(kLeafDark));
    c.Ellipse({-0.2f, 0.75f}, {0.2f, 0.07f}, Solid(kLeaf));
    c.Ellipse({0.22f, 0.6f}, {0.18f, 0.06f}, Solid(kLeaf));
    const std::array<Vec2, 4> pot{Vec2{-0.42f, 0.42f}, Vec2{0.42f, 0.42f}, Vec2{0.32f, 0.0f}, Vec2{-0.32f, 0.0f}};
    c.Polygon(pot, Solid(kInk));
    const std::array<Vec2, 4> potIn{Vec2{-0.38f, 0.38f}, Vec2{0.38f, 0.38f}, Vec2{0.29f, 0.04f}, Vec2{-0.29f, 0.04f}};
    c.Polygon(potIn, c.Vertical(0.4f, Color::Hex(0xE07B4F), 0, Color::Hex(0xA94E2E)));
    c.RoundRect({-0.46f, 0.34f}, {0.46f, 0.46f}, 0.03f, Solid(kInk));
    c.RoundRect({-0.43f, 0.37f}, {0.43f, 0.43f}, 0.02f, Solid(Color::Hex(0xF09464)));
    // The canvas reaches 0.05 below the ground line, so the pivot sits 0.05 / 1.3 up from its
    // bottom edge, at y = 0.
    return {c.Take(), {0.5f, 0.05f / 1.3f}};
}

/// A cracked grey boulder of radius 0.5.
Picture PaintRock(float ppu) {
    Canvas c({-0.56f, 0.56f}, {1.12f, 1.12f}, ppu);
    std::vector<Vec2> outline;
    // A fixed seed gives the same boulder outline on each painting. The largest radius, 0.53,
    // still fits the canvas's half width of 0.56.
    scenery::Random rnd(7);
    for (int i = 0; i < 14; ++i) {
        const float a = 2 * kPi * i / 14, r = rnd.Range(0.46f, 0.53f);
        outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
    c.Polygon(outline, Solid(kInk));
    std::vector<Vec2> inner;
    for (const Vec2& p : outline) inner.push_back(p * 0.9f);
    c.Polygon(inner, c.Radial({-0.15f, 0.18f}, 0.6f, Color::Hex(0xB8B2A8), Color::Hex(0x6E665C)));
    c.Line({-0.1f, 0.3f}, {0.05f, 0.05f}, 0.03f, Solid(kInk.WithAlpha(0.7f)));
    c.Line({0.05f, 0.05f}, {0.25f, -0.1f}, 0.03f, Solid(kInk.WithAlpha(0.7f)));
    c.Line({0.05f, 0.05f}, {-0.05f, -0.25f}, 0.025f, Solid(kInk.WithAlpha(0.6f)));
    c.Circle({-0.2f, -0.15f}, 0.06f, Solid(kRust.WithAlpha(0.4f)));
    return {c.Take(), {0.5f, 0.5f}};
}

enum class Mood { Normal, Lose, Win };

/// A wooden sign on a post, standing on its post's foot, with a face for the state of the game:
/// worried while it runs, in tears when it is lost, beaming when it is won.
Picture PaintSign(Mood mood, float ppu) {
    Canvas c({-0.75f, 2.3f}, {1.5f, 2.35f}, ppu);
    constexpr Color kWood = Color::Hex(0xE0A462), kWoodDark = Color::Hex(0x8A5A2E);
    c.RoundRect({-0.09f, 0}, {0.09f, 1.2f}, 0.03f, Solid(kInk));
    c.RoundRect({-0.06f, 0}, {0.06f, 1.2f}, 0.02f, Solid(kWoodDark));
    c.RoundRect({-0.7f, 0.95f}, {0.7f, 2.25f}, 0.12f, Solid(kInk));
    c.RoundRect({-0.65f, 1.0f}, {0.65f, 2.2f}, 0.09f, c.Vertical(2.2f, Color::Lerp(kWood, Color::Hex(0xFFF1D6), 0.3f), 1.0f, kWood));
    // The face colour follows the mood before any features are drawn: yellow for a win, blue for a
    // loss, cream otherwise.
    const Color face = mood == Mood::Win ? Color::Hex(0xFFD84A) : mood == Mood::Lose ? Color::Hex(0x9BB8D9) : Color::Hex(0xF2E3C6);
    const Vec2 m{0, 1.6f};
    c.Circle(m, 0.45f, Solid(kInk));
    c.Circle(m, 0.41f, Solid(face));
    const Paint ink = Solid(kInk);
    if (mood == Mood::Win) {
        c.Line(m + Vec2{-0.22f, 0.1f}, m + Vec2{-0.1f, 0.16f}, 0.05f, ink);
        c.Line(m + Vec2{0.1f, 0.16f}, m + Vec2{0.22f, 0.1f}, 0.05f, ink);
        // The smile is a triangle with its wide edge on top and its point below.
        const std::array<Vec2, 3> smile{m + Vec2{-0.25f, -0.06f}, m + Vec2{0.25f, -0.06f}, m + Vec2{0, -0.28f}};
        c.Polygon(smile, ink);
        c.Circle(m + Vec2{-0.55f, 0.42f}, 0.07f, Solid(kDanger));
        c.Circle(m + Vec2{0.55f, 0.42f}, 0.07f, Solid(kDanger));
    } else {
        c.Circle(m + Vec2{-0.15f, 0.1f}, 0.05f, ink);
        c.Circle(m + Vec2{0.15f, 0.1f}, 0.05f, ink);
        // The bend raises the middle of the mouth and lowers its ends by half as much. When lost,
        // the middle is at -0.04 and the ends at -0.23, a deep frown; at zero they are at -0.14
        // and -0.18, nearly flat.
        const float bend = mood == Mood::Lose ? 0.1f : 0.0f;
        c.Line(m + Vec2{-0.17f, -0.18f + bend * -0.5f}, m + Vec2{0, -0.14f + bend}, 0.045f, ink);
        c.Line(m + Vec2{0, -0.14f + bend}, m + Vec2{0.17f, -0.18f + bend * -0.5f}, 0.045f, ink);
        if (mood == Mood::Lose) {
            c.Ellipse(m + Vec2{-0.18f, -0.05f}, {0.04f, 0.08f}, Solid(Color::Hex(0x3D8BFF)));
            c.Ellipse(m + Vec2{0.18f, -0.05f}, {0.04f, 0.08f}, Solid(Color::Hex(0x3D8BFF)));
        }
    }
    return {c.Take(), {0.5f, 0.05f / 2.35f}};
}

Picture PaintSignNormal(float ppu) { return PaintSign(Mood::Normal, ppu); }
Picture PaintSignLose(float ppu) { return PaintSign(Mood::Lose, ppu); }
Picture PaintSignWin(float ppu) { return PaintSign(Mood::Win, ppu); }

// The names are the exact keys level data uses, including the part before the slash. When adding a
// picture, raise the array size as well.
constexpr std::array<ArtEntry, 9> kEntries{{
    {"Sign/Normal", PaintSignNormal},
    {"Sign/Lose", PaintSignLose},
    {"Sign/Win", PaintSignWin},
    {"Spikes", PaintSpikes},
    {"SawBlade", PaintSawBlade},
    {"Chomper/UpperJaw", PaintUpperJaw},
    {"Chomper/LowerJaw", PaintLowerJaw},
    {"Chomper/Stalk", PaintStalk},
    {"Rock", PaintRock},
}};

// Derived from the table at compile time, so the two cannot drift apart; its static storage keeps
// the span returned by TrapArtNames valid.
constexpr auto kNames = ArtNames(kEntries);

}  // namespace

std::span<const std::string_view> TrapArtNames() { return kNames; }

bool IsTrapArtName(std::string_view name) { return std::find(kNames.begin(), kNames.end(), name) != kNames.end(); }

std::shared_ptr<engine::Sprite> FindTrapArt(std::string_view name) { return FindArtIn(kEntries, name, "Trap/", kPpu); }

void TrapArt::Fields(engine::FieldVisitor& v) { engine::Field(v, "art", art); }

void TrapArt::Awake() {
    auto* renderer = object().GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Log::Error("TrapArt on " + object().Path() + ": needs a SpriteRenderer on the same object");
        return;
    }
    auto sprite = FindTrapArt(art);
    if (!sprite) engine::Log::Error("TrapArt on " + object().Path() + ": field \"art\": no trap picture named \"" + art + "\"");
    // Reached even for an unknown name: after the error is logged, the renderer is given the null
    // sprite.
    renderer->SetSprite(std::move(sprite));
}
