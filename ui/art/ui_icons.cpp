#include "ui/art/ui_icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "ui/art/ui_palette.h"
#include "ui/art/ui_shapes.h"

namespace ui_art {

using engine::Color;
using engine::Paint;
using engine::Raster;
using engine::Vec2;

namespace {

/// Icons are drawn in unit coordinates (0..1 across, y down) scaled to the raster.
struct Pen {
    Raster& r;
    float s;
    Vec2 P(float x, float y) const { return {x * s, y * s}; }
    float L(float v) const { return v * s; }

    void Line(std::initializer_list<Vec2> unitPoints, float thickness, Color c) const {
        std::vector<Vec2> pts;
        for (Vec2 p : unitPoints) pts.push_back(P(p.x, p.y));
        r.DrawPolyline(pts, L(thickness), Paint::Solid(c));
    }
    /// A filled polygon with its corners rounded by a stroke of `round` around it.
    void Shape(std::initializer_list<Vec2> unitPoints, const Paint& paint, float round = 0.05f) const {
        std::vector<Vec2> pts;
        for (Vec2 p : unitPoints) pts.push_back(P(p.x, p.y));
        r.FillPolygon(pts, paint);
        if (round > 0) {
            pts.push_back(pts.front());
            r.DrawPolyline(pts, L(round), paint);
        }
    }
};

constexpr float kStroke = 0.13f;

void Arrow(const Pen& pen, bool right) {
    auto X = [right](float x) { return right ? 1 - x : x; };
    pen.Line({{X(0.8f), 0.5f}, {X(0.27f), 0.5f}}, kStroke, kWhite);
    pen.Line({{X(0.5f), 0.25f}, {X(0.24f), 0.5f}, {X(0.5f), 0.75f}}, kStroke, kWhite);
}

void Replay(const Pen& pen) {
    const Vec2 c{0.5f, 0.53f};
    const float radius = 0.29f;
    const float a0 = -30 * engine::kDegToRad, a1 = 235 * engine::kDegToRad;
    std::vector<Vec2> arc;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = a0 + (a1 - a0) * i / kSteps;
        arc.push_back(pen.P(c.x + radius * std::cos(a), c.y + radius * std::sin(a)));
    }
    pen.r.DrawPolyline(arc, pen.L(kStroke), Paint::Solid(kWhite));
    // The arrowhead at the arc's start, pointing back along it.
    const Vec2 end{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)};
    const Vec2 dir{std::sin(a0), -std::cos(a0)}, normal{std::cos(a0), std::sin(a0)};
    const Vec2 tip = end + dir * 0.17f, b1 = end + normal * 0.15f - dir * 0.04f, b2 = end - normal * 0.15f - dir * 0.04f;
    pen.Shape({tip, b1, b2}, Paint::Solid(kWhite), 0.05f);
}

void Levels(const Pen& pen) {
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const Vec2 p = pen.P(0.16f + col * 0.37f, 0.16f + row * 0.37f);
            pen.r.FillRoundRect(p.x, p.y, pen.L(0.31f), pen.L(0.31f), pen.L(0.08f), Paint::Solid(kWhite));
        }
    }
}

void Hint(const Pen& pen) {
    const Vec2 c = pen.P(0.5f, 0.4f);
    // Rays first, so the glass covers their inner ends.
    for (int i = 0; i < 5; ++i) {
        const float a = (-90 + (i - 2) * 42) * engine::kDegToRad;
        const Vec2 d{std::cos(a), std::sin(a)};
        pen.r.DrawLine(c + d * pen.L(0.33f), c + d * pen.L(0.45f), pen.L(0.065f), Paint::Solid(kWhite));
    }
    pen.r.FillCircle(c, pen.L(0.24f), Paint::Radial(c - Vec2{pen.L(0.06f), pen.L(0.07f)}, pen.L(0.28f),
                                                    Color::Hex(0xFFFFF2), kGoldLight));
    pen.Shape({{0.37f, 0.55f}, {0.63f, 0.55f}, {0.6f, 0.7f}, {0.4f, 0.7f}}, Paint::Solid(kGoldLight), 0.03f);
    const Paint steel = Paint::Linear(pen.P(0, 0.7f), Color::Hex(0xE8EDF3), pen.P(0, 0.9f), Color::Hex(0x9AA6B5));
    pen.r.FillRoundRect(pen.L(0.37f), pen.L(0.69f), pen.L(0.26f), pen.L(0.09f), pen.L(0.04f), steel);
    pen.r.FillRoundRect(pen.L(0.4f), pen.L(0.8f), pen.L(0.2f), pen.L(0.08f), pen.L(0.04f), steel);
    // The filament's glint.
    pen.Line({{0.42f, 0.36f}, {0.47f, 0.3f}}, 0.05f, kWhite);
}

void Skip(const Pen& pen) {
    const Paint white = Paint::Solid(kWhite);
    pen.Shape({{0.13f, 0.26f}, {0.45f, 0.5f}, {0.13f, 0.74f}}, white, 0.06f);
    pen.Shape({{0.45f, 0.26f}, {0.77f, 0.5f}, {0.45f, 0.74f}}, white, 0.06f);
    pen.r.FillRoundRect(pen.L(0.77f), pen.L(0.25f), pen.L(0.11f), pen.L(0.5f), pen.L(0.04f), white);
}

Vec2 Turn(Vec2 p, float degrees) {
    const float a = degrees * engine::kDegToRad, c = std::cos(a), s = std::sin(a);
    const Vec2 d = p - Vec2{0.5f, 0.5f};
    return Vec2{0.5f, 0.5f} + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

void BreakTrap(const Pen& pen) {
    constexpr float kTilt = -38;
    auto T = [](float x, float y) { return Turn({x + 0.06f, y}, kTilt); };
    pen.Shape({T(0.455f, 0.36f), T(0.545f, 0.36f), T(0.545f, 0.9f), T(0.455f, 0.9f)},
              Paint::Linear(pen.P(0.3f, 0), Color::Hex(0xD9904F), pen.P(0.7f, 0), Color::Hex(0x9C5A26)), 0.04f);
    pen.Shape({T(0.24f, 0.17f), T(0.72f, 0.17f), T(0.76f, 0.23f), T(0.76f, 0.35f), T(0.72f, 0.41f), T(0.24f, 0.41f)},
              Paint::Linear(pen.P(0, 0.15f), Color::Hex(0xF4F7FA), pen.P(0, 0.45f), Color::Hex(0xA4B0BE)), 0.05f);
    // The strike's spark at the hammer's face.
    const Vec2 c = pen.P(0.2f, 0.66f);
    const float big = pen.L(0.15f), small = pen.L(0.045f);
    std::array<Vec2, 8> star;
    for (int i = 0; i < 8; ++i) {
        const float a = (i * 45 - 90) * engine::kDegToRad;
        const float rr = i % 2 == 0 ? big : small;
        star[i] = c + Vec2{std::cos(a), std::sin(a)} * rr;
    }
    pen.r.FillPolygon(star, Paint::Solid(kGoldLight));
}

void Play(const Pen& pen) {
    pen.Shape({{0.3f, 0.2f}, {0.8f, 0.5f}, {0.3f, 0.8f}}, Paint::Solid(kWhite), 0.1f);
}

void Video(const Pen& pen) {
    const Paint white = Paint::Solid(kWhite);
    pen.r.FillRoundRect(pen.L(0.08f), pen.L(0.27f), pen.L(0.56f), pen.L(0.46f), pen.L(0.1f), white);
    pen.Shape({{0.6f, 0.5f}, {0.92f, 0.28f}, {0.92f, 0.72f}}, white, 0.06f);
}

void Settings(const Pen& pen) {
    const Vec2 c = pen.P(0.5f, 0.5f);
    const Paint white = Paint::Solid(kWhite);
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45 * engine::kDegToRad;
        const Vec2 d{std::cos(a), std::sin(a)};
        pen.r.DrawLine(c + d * pen.L(0.2f), c + d * pen.L(0.4f), pen.L(0.15f), white);
    }
    pen.r.FillCircle(c, pen.L(0.3f), white);
    pen.r.FillCircle(c, pen.L(0.12f), Paint::Solid(kInkSoft));
}

void Note(const Pen& pen) {
    const Paint white = Paint::Solid(kWhite);
    pen.r.FillEllipse(pen.P(0.3f, 0.74f), {pen.L(0.13f), pen.L(0.1f)}, white);
    pen.r.FillEllipse(pen.P(0.7f, 0.64f), {pen.L(0.13f), pen.L(0.1f)}, white);
    pen.Line({{0.41f, 0.74f}, {0.41f, 0.24f}}, 0.07f, kWhite);
    pen.Line({{0.81f, 0.64f}, {0.81f, 0.14f}}, 0.07f, kWhite);
    pen.Shape({{0.41f, 0.22f}, {0.81f, 0.12f}, {0.81f, 0.26f}, {0.41f, 0.36f}}, white, 0.04f);
}

void Speaker(const Pen& pen, bool waves) {
    const Paint white = Paint::Solid(kWhite);
    pen.Shape({{0.14f, 0.38f}, {0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}, {0.14f, 0.62f}}, white,
              0.06f);
    if (!waves) return;
    for (int k = 0; k < 2; ++k) {
        const float radius = 0.16f + 0.14f * k;
        std::vector<Vec2> arc;
        for (int i = 0; i <= 16; ++i) {
            const float a = (-45 + 90.0f * i / 16) * engine::kDegToRad;
            arc.push_back(pen.P(0.52f + radius * std::cos(a), 0.5f + radius * std::sin(a)));
        }
        pen.r.DrawPolyline(arc, pen.L(0.08f), white);
    }
}

/// A red stroke across an icon that is switched off.
void StrikeThrough(const Pen& pen) {
    pen.Line({{0.16f, 0.16f}, {0.84f, 0.84f}}, 0.16f, kInk);
    pen.Line({{0.16f, 0.16f}, {0.84f, 0.84f}}, 0.1f, Color::Hex(0xFF4D5E));
}

void StarShape(const Pen& pen) {
    std::array<Vec2, 10> star;
    for (int i = 0; i < 10; ++i) {
        const float a = (i * 36 - 90) * engine::kDegToRad;
        const float rr = i % 2 == 0 ? 0.42f : 0.18f;
        star[i] = pen.P(0.5f + rr * std::cos(a), 0.53f + rr * std::sin(a));
    }
    pen.r.FillPolygon(star, Paint::Linear(pen.P(0, 0.1f), kGoldLight, pen.P(0, 0.9f), kGold));
}

void Lock(const Pen& pen) {
    const Paint white = Paint::Solid(kWhite);
    std::vector<Vec2> shackle;
    for (int i = 0; i <= 20; ++i) {
        const float a = (180 + 180.0f * i / 20) * engine::kDegToRad;
        shackle.push_back(pen.P(0.5f + 0.19f * std::cos(a), 0.42f + 0.2f * std::sin(a)));
    }
    shackle.insert(shackle.begin(), pen.P(0.31f, 0.5f));
    shackle.push_back(pen.P(0.69f, 0.5f));
    pen.r.DrawPolyline(shackle, pen.L(0.1f), white);
    pen.r.FillRoundRect(pen.L(0.2f), pen.L(0.45f), pen.L(0.6f), pen.L(0.42f), pen.L(0.08f), white);
    pen.r.FillCircle(pen.P(0.5f, 0.62f), pen.L(0.06f), Paint::Solid(kInkSoft));
    pen.Line({{0.5f, 0.62f}, {0.5f, 0.75f}}, 0.05f, kInkSoft);
}

void Check(const Pen& pen) { pen.Line({{0.18f, 0.52f}, {0.42f, 0.76f}, {0.84f, 0.28f}}, 0.16f, kWhite); }

}  // namespace

Raster PaintIcon(Icon icon, int size) {
    Raster shape(size, size);
    const Pen pen{shape, float(size)};
    switch (icon) {
        case Icon::Back: Arrow(pen, false); break;
        case Icon::Next: Arrow(pen, true); break;
        case Icon::Replay: Replay(pen); break;
        case Icon::Levels: Levels(pen); break;
        case Icon::Hint: Hint(pen); break;
        case Icon::Skip: Skip(pen); break;
        case Icon::BreakTrap: BreakTrap(pen); break;
        case Icon::Play: Play(pen); break;
        case Icon::Video: Video(pen); break;
        case Icon::Settings: Settings(pen); break;
        case Icon::Music: Note(pen); break;
        case Icon::MusicOff: Note(pen); StrikeThrough(pen); break;
        case Icon::Sound: Speaker(pen, true); break;
        case Icon::SoundOff: Speaker(pen, false); StrikeThrough(pen); break;
        case Icon::Star: StarShape(pen); break;
        case Icon::Lock: Lock(pen); break;
        case Icon::Check: Check(pen); break;
    }
    return WithShadow(shape, size * 0.045f, size * 0.06f, kInk.WithAlpha(0.45f));
}

}  // namespace ui_art
