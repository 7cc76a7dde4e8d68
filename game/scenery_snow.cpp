// The snowy peak backdrop: a cold clear sky over a jagged summit, ridges of snow-capped mountains
// fading into the haze below, snow-laden firs at the frame's edges, flakes drifting down and a
// deep snowfield whose top is at kGroundY.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "game/scenery_paint.h"

namespace scenery {
namespace {

/// A mountain of straight-sided crags: `ridge` is its skyline from left to right, closed down to
/// `foot`. The rock is painted first, then a snow cap over the part above `snowLine`, cut with a
/// ragged lower edge so it reads as snow lying in the gullies.
void Mountain(Canvas& c, std::span<const Vec2> ridge, float foot, float snowLine, Color rock, Color shade, Color snow) {
    std::vector<Vec2> outline(ridge.begin(), ridge.end());
    outline.push_back({ridge.back().x, foot});
    outline.push_back({ridge.front().x, foot});
    c.Polygon(outline, Paint::Solid(rock));
    // The side away from the light: each peak's right flank darker.
    for (size_t i = 1; i + 1 < ridge.size(); ++i) {
        if (ridge[i].y <= ridge[i - 1].y || ridge[i].y <= ridge[i + 1].y) continue;
        const std::array<Vec2, 3> flank{ridge[i], ridge[i + 1], Vec2{ridge[i].x + (ridge[i].y - foot) * 0.12f, foot}};
        c.Polygon(flank, Paint::Solid(shade));
    }
    // The snow cap over every peak that rises above the snow line.
    for (size_t i = 1; i + 1 < ridge.size(); ++i) {
        const Vec2 peak = ridge[i];
        if (peak.y <= snowLine || peak.y <= ridge[i - 1].y || peak.y <= ridge[i + 1].y) continue;
        const auto along = [&](Vec2 to) {
            const float t = (peak.y - snowLine) / std::max(0.01f, peak.y - to.y);
            return peak + (to - peak) * std::min(1.0f, t);
        };
        const Vec2 l = along(ridge[i - 1]), r = along(ridge[i + 1]);
        const float drop = (peak.y - snowLine) * 0.22f;
        const std::array<Vec2, 7> cap{peak, r, Vec2{peak.x + (r.x - peak.x) * 0.6f, r.y + drop}, Vec2{peak.x + (r.x - peak.x) * 0.25f, r.y - drop * 0.2f},
                                      Vec2{peak.x + (l.x - peak.x) * 0.3f, l.y + drop * 0.9f}, Vec2{peak.x + (l.x - peak.x) * 0.7f, l.y - drop * 0.3f}, l};
        c.Polygon(cap, Paint::Solid(snow));
    }
}

/// A fir standing on (x, y), `height` tall, its boughs heavy with snow.
void SnowyFir(Canvas& c, float x, float y, float height, Color needles, Color snow) {
    c.Line({x, y}, {x, y + height * 0.2f}, height * 0.07f, Paint::Solid(Hex(0x3B2C24)));
    for (int tier = 0; tier < 4; ++tier) {
        const float base = y + height * (0.12f + 0.2f * static_cast<float>(tier));
        const float half = height * 0.32f * (1.0f - 0.2f * static_cast<float>(tier));
        const float top = base + height * 0.34f;
        const std::array<Vec2, 3> bough{Vec2{x - half, base}, Vec2{x + half, base}, Vec2{x, top}};
        c.Polygon(bough, Paint::Solid(needles));
        // Snow lying along the bough's upper slopes and drooping at its tips.
        const std::array<Vec2, 5> lying{Vec2{x - half * 0.95f, base + 0.02f}, Vec2{x - half * 0.55f, base + height * 0.1f}, Vec2{x, top},
                                        Vec2{x + half * 0.5f, base + height * 0.14f}, Vec2{x + half * 0.9f, base + 0.03f}};
        c.Polygon(lying, Paint::Solid(snow));
        c.Ellipse({x - half * 0.85f, base + 0.01f}, {half * 0.18f, height * 0.025f}, Paint::Solid(snow));
        c.Ellipse({x + half * 0.85f, base + 0.01f}, {half * 0.18f, height * 0.025f}, Paint::Solid(snow));
    }
}

}  // namespace

Picture PaintSnow(float ppu) {
    Canvas c(kBackdropTopLeft, kBackdropSize, BackdropFramePpu(ppu));
    // A cold clear sky, deep blue high up and pale near the haze over the valleys.
    c.Rect(kBackdropMin, kBackdropMax, c.Vertical(12, Hex(0x3E6FA8), -4, Hex(0xDCEAF5)));
    c.Circle({-3.8f, 10.6f}, 3.2f, c.Radial({-3.8f, 10.6f}, 3.2f, Hex(0xFFFBEA, 0.5f), Hex(0xFFFBEA, 0)));
    c.Circle({-3.8f, 10.6f}, 0.55f, Paint::Solid(Hex(0xFFFDF2)));

    // The summit towering behind the level, then nearer ridges, each paler in the haze.
    constexpr std::array<Vec2, 9> kSummit{{{-8, -1.0f}, {-5.2f, 2.4f}, {-3.6f, 1.6f}, {-1.2f, 6.4f}, {0.6f, 9.2f},
                                            {1.7f, 7.6f}, {3.4f, 8.4f}, {5.6f, 3.2f}, {8, 1.2f}}};
    Mountain(c, kSummit, -6, 4.4f, Hex(0x7D8DA6), Hex(0x5F6F8A), Hex(0xF4F8FC));
    c.Rect({kBackdropMin.x, -3.0f}, {kBackdropMax.x, 1.5f}, c.Vertical(1.5f, Hex(0xDCEAF5, 0), -3.0f, Hex(0xDCEAF5, 0.7f)));
    constexpr std::array<Vec2, 8> kRidge{{{-8, -1.6f}, {-6.0f, 0.4f}, {-4.4f, -0.8f}, {-2.2f, 1.2f}, {0.2f, -1.2f},
                                           {2.6f, 0.8f}, {4.8f, -0.9f}, {8, 0.6f}}};
    Mountain(c, kRidge, -7, -0.2f, Hex(0x9AAABF), Hex(0x8495AD), Hex(0xF7FAFD));
    c.Rect({kBackdropMin.x, -5.0f}, {kBackdropMax.x, -1.0f}, c.Vertical(-1.0f, Hex(0xE8F1F8, 0), -5.0f, Hex(0xE8F1F8, 0.8f)));

    // Snow-laden firs at the frame's edges, clear of the middle where the level plays.
    const Color needles = Hex(0x2E5A4E), farNeedles = Hex(0x6F8F8C), snow = Hex(0xF6FAFF);
    for (const auto& [x, h] : std::array<std::array<float, 2>, 4>{{{-6.6f, 2.6f}, {-5.7f, 2.0f}, {5.9f, 2.2f}, {6.7f, 2.8f}}})
        SnowyFir(c, x, kGroundY + 0.9f, h, farNeedles, snow);
    for (const auto& [x, h] : std::array<std::array<float, 2>, 3>{{{-6.1f, 4.2f}, {6.2f, 4.6f}, {-7.2f, 3.4f}}})
        SnowyFir(c, x, kGroundY - 0.1f, h, needles, snow);

    // The snowfield: drifts rolling along the ground line, blue shadows in their hollows.
    constexpr std::array<Wave, 2> kDrifts{{{0.12f, 5.0f, 0.3f}, {0.05f, 1.7f, 0.9f}}};
    c.Polygon(HillOutline(kBackdropMin.x, kBackdropMax.x, kGroundY, kBackdropMin.y, kDrifts), c.Vertical(kGroundY + 0.2f, Hex(0xF4F8FC), -12, Hex(0xA9BED6)));
    Random rnd(81);
    for (int i = 0; i < 16; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), kGroundY - rnd.Range(0.5f, 4.5f)};
        c.Ellipse(at, {rnd.Range(0.5f, 1.4f), rnd.Range(0.06f, 0.14f)}, Paint::Solid(Hex(0x9DB3CE, rnd.Range(0.25f, 0.5f))));
    }
    for (int i = 0; i < 10; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), kGroundY - rnd.Range(0.3f, 4.0f)};
        c.Ellipse(at, {rnd.Range(0.15f, 0.3f), rnd.Range(0.05f, 0.09f)}, Paint::Solid(Hex(0x4B5563, rnd.Range(0.5f, 0.8f))));
        c.Ellipse(at + Vec2{0, 0.05f}, {rnd.Range(0.14f, 0.26f), 0.04f}, Paint::Solid(snow));
    }

    // Flakes drifting in front of everything, small and faint so they never pass for items.
    for (int i = 0; i < 140; ++i) {
        const Vec2 at{rnd.Range(kBackdropMin.x, kBackdropMax.x), rnd.Range(kBackdropMin.y, kBackdropMax.y)};
        c.Circle(at, rnd.Range(0.025f, 0.07f), Paint::Solid(Hex(0xFFFFFF, rnd.Range(0.35f, 0.75f))));
    }
    return {c.Take(), BackdropPivot()};
}

}  // namespace scenery
