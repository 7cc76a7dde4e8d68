#include "ui/art/ui_shapes.h"

#include <algorithm>

namespace ui_art {

using engine::Color;
using engine::Paint;
using engine::Raster;
using engine::Vec2;

namespace {

/// Depth of a button's lip under its face, pixels.
constexpr float kLip = 10;

Paint Vertical(float y0, Color top, float y1, Color bottom) { return Paint::Linear({0, y0}, top, {0, y1}, bottom); }

}  // namespace

Raster WithShadow(const Raster& shape, float drop, float blur, Color shadow) {
    Raster out(shape.width(), shape.height());
    out.DrawShadow(shape, {0, drop}, blur, shadow);
    out.DrawImage(shape, 0, 0);
    return out;
}

Raster PaintButton(int w, int h, float radius, const ButtonColors& c) {
    const float m = kShadowMargin;
    const float fw = w - 2 * m, fh = h - 2 * m;
    const float r = std::min(radius, std::min(fw, fh - kLip) * 0.5f);
    Raster shape(w, h);
    // Lip: the full height, darker; the face sits on its upper part.
    shape.FillRoundRect(m, m, fw, fh, r, Paint::Solid(c.lip));
    const float faceH = fh - kLip;
    shape.FillRoundRect(m, m, fw, faceH, r, Vertical(m, c.top, m + faceH, c.bottom));
    // Gloss: a soft white band over the top half.
    const float inset = std::max(4.0f, r * 0.18f);
    shape.FillRoundRect(m + inset, m + 3, fw - 2 * inset, faceH * 0.46f, std::max(2.0f, r - inset),
                        Vertical(m, kWhite.WithAlpha(0.55f), m + faceH * 0.46f, kWhite.WithAlpha(0.06f)));
    shape.StrokeRoundRect(m + 1.5f, m + 1.5f, fw - 3, fh - 3, std::max(1.0f, r - 1.5f), 3,
                          Paint::Solid(kInk.WithAlpha(0.22f)));
    return WithShadow(shape, 8, 14);
}

Raster PaintPanel(int w, int h, float radius) {
    const float m = kShadowMargin;
    const float fw = w - 2 * m, fh = h - 2 * m;
    Raster shape(w, h);
    shape.FillRoundRect(m, m, fw, fh, radius, Vertical(m, kPanelRim, m + fh, Color::Hex(0xD99A4E)));
    const float rim = 14;
    shape.FillRoundRect(m + rim, m + rim, fw - 2 * rim, fh - 2 * rim, radius - rim * 0.6f,
                        Vertical(m, kPanelTop, m + fh, kPanelBottom));
    // A faint inner line, as if the face were pressed into the rim.
    shape.StrokeRoundRect(m + rim + 10, m + rim + 10, fw - 2 * rim - 20, fh - 2 * rim - 20, radius - rim - 6, 3,
                          Paint::Solid(kPanelInset));
    shape.StrokeRoundRect(m + 1.5f, m + 1.5f, fw - 3, fh - 3, radius, 4, Paint::Solid(kInk.WithAlpha(0.35f)));
    return WithShadow(shape, 16, 26);
}

Raster PaintRibbon(int w, int h) {
    const float m = kShadowMargin;
    const float fw = w - 2 * m, fh = h - 2 * m;
    const float tail = fh * 0.55f, bandH = fh * 0.78f;
    Raster shape(w, h);
    const Paint fold = Paint::Solid(kRibbonFold);
    const Paint tails = Vertical(m, Color::Hex(0xD8324A), m + fh, Color::Hex(0xB02238));
    // Tails hang lower than the band, notched at their outer ends.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? m : m + fw - tail, x1 = side == 0 ? m + tail : m + fw;
        const float outer = side == 0 ? x0 : x1, inner = side == 0 ? x1 : x0;
        const float notch = side == 0 ? x0 + tail * 0.35f : x1 - tail * 0.35f;
        const Vec2 pts[] = {{inner, m + fh - bandH}, {outer, m + fh - bandH}, {notch, m + fh - bandH * 0.5f},
                            {outer, m + fh}, {inner, m + fh}};
        shape.FillPolygon(pts, tails);
        // The fold where the tail tucks behind the band.
        const float fx = side == 0 ? x1 : x0, fx2 = side == 0 ? x1 + tail * 0.3f : x0 - tail * 0.3f;
        const Vec2 f[] = {{fx, m + fh}, {fx2, m + bandH}, {fx, m + bandH}};
        shape.FillPolygon(f, fold);
    }
    const float bx = m + tail * 0.55f, bw = fw - tail * 1.1f;
    shape.FillRoundRect(bx, m, bw, bandH, 16, Vertical(m, kRibbonTop, m + bandH, kRibbonBottom));
    shape.FillRoundRect(bx + 10, m + 6, bw - 20, bandH * 0.38f, 10,
                        Vertical(m, kWhite.WithAlpha(0.4f), m + bandH * 0.4f, kWhite.WithAlpha(0.04f)));
    shape.StrokeRoundRect(bx + 1.5f, m + 1.5f, bw - 3, bandH - 3, 15, 4, Paint::Solid(kInk.WithAlpha(0.3f)));
    return WithShadow(shape, 10, 14);
}

Raster PaintCapsule(int w, int h, Color top, Color bottom, bool gloss) {
    Raster r(w, h);
    const float radius = h * 0.5f;
    r.FillRoundRect(0, 0, float(w), float(h), radius, Vertical(0, top, float(h), bottom));
    if (gloss) {
        r.FillRoundRect(h * 0.3f, h * 0.14f, w - h * 0.6f, h * 0.26f, h * 0.13f,
                        Paint::Solid(kWhite.WithAlpha(0.45f)));
    }
    return r;
}

Raster PaintToast(int w, int h) {
    const float m = kShadowMargin;
    const float fw = w - 2 * m, fh = h - 2 * m;
    Raster shape(w, h);
    shape.FillRoundRect(m, m, fw, fh, fh * 0.5f, Paint::Solid(kWhite.WithAlpha(0.85f)));
    shape.FillRoundRect(m + 5, m + 5, fw - 10, fh - 10, fh * 0.5f - 5,
                        Vertical(m, Color::Hex(0x4B4F77), m + fh, Color::Hex(0x24263D)));
    return WithShadow(shape, 8, 16);
}

Raster PaintGrabBar(int w, int h) {
    Raster r(w, h);
    const float fw = float(w), fh = float(h), radius = fh * 0.5f;
    r.FillRoundRect(0, 0, fw, fh, radius, Paint::Solid(kInk));
    r.FillRoundRect(4, 4, fw - 8, fh - 8, radius - 4, Vertical(4, Color::Hex(0xF2F5F9), fh - 4, Color::Hex(0x8C99A8)));
    r.FillRoundRect(fh * 0.5f, fh * 0.22f, fw - fh, fh * 0.18f, fh * 0.09f, Paint::Solid(kWhite.WithAlpha(0.7f)));
    return r;
}

Raster PaintSkyStrip(int h, Color top, Color mid, Color bottom) {
    Raster r(4, h);
    const float half = h * 0.5f;
    r.FillRect(0, 0, 4, half, Vertical(0, top, half, mid));
    r.FillRect(0, half, 4, h - half, Vertical(half, mid, float(h), bottom));
    return r;
}

Raster PaintCloud(int w, int h) {
    Raster shape(w, h);
    const float fw = float(w), fh = float(h);
    const Paint body = Vertical(0, kWhite, fh, Color::Hex(0xDCEBFA));
    shape.FillRoundRect(fw * 0.06f, fh * 0.5f, fw * 0.88f, fh * 0.42f, fh * 0.21f, body);
    shape.FillCircle({fw * 0.3f, fh * 0.55f}, fh * 0.3f, body);
    shape.FillCircle({fw * 0.55f, fh * 0.42f}, fh * 0.38f, body);
    shape.FillCircle({fw * 0.76f, fh * 0.6f}, fh * 0.26f, body);
    Raster out(w, h);
    out.DrawImage(shape, 0, 0, 0.92f);
    return out;
}

}  // namespace ui_art
