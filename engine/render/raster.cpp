// The raster's pixel store, its blend modes and the paints' colour lookup.
#include "engine/render/raster.h"

#include <algorithm>

namespace engine {

// Leaves `blend` at Normal; chain With to pick another mode.
Paint Paint::Linear(Vec2 from, Color a, Vec2 to, Color b) {
    Paint p;
    p.kind = Kind::Linear;
    p.color = a;
    p.color2 = b;
    p.from = from;
    p.to = to;
    return p;
}

Paint Paint::Radial(Vec2 center, float radius, Color inner, Color outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.color = inner;
    p.color2 = outer;
    p.center = center;
    p.radius = radius;
    return p;
}

Color Paint::At(float x, float y) const {
    switch (kind) {
        case Kind::Solid: return color;
        case Kind::Linear: {
            const Vec2 d = to - from;
            const float len2 = d.LengthSquared();
            // Projects the point onto the gradient's axis. From (0, 0) to (10, 0), the point (5,
            // 7) gives 50 / 100 = 0.5, so distance across the axis has no effect. Coinciding ends
            // would divide by zero and give `color` instead.
            const float t = len2 > 0 ? Vec2::Dot(Vec2{x, y} - from, d) / len2 : 0;
            return Color::Lerp(color, color2, Clamp01(t));
        }
        case Kind::Radial: {
            // A radius of 0 or less counts as being past the edge, so `color2` is used everywhere.
            const float t = radius > 0 ? (Vec2{x, y} - center).Length() / radius : 1;
            return Color::Lerp(color, color2, Clamp01(t));
        }
    }
    return color;
}

// The buffer is sized from the clamped members, which works because width_ and height_ are
// declared before pixels_. Widening to size_t first keeps the product out of int arithmetic.
Raster::Raster(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * height_ * 4) {
    Clear(fill);
}

Rgba8 Raster::At(int x, int y) const {
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Overwrites all four channels without blending; points outside the image are ignored.
void Raster::Set(int x, int y, Rgba8 c) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Raster::Clear(Color c) {
    const Rgba8 v = ToRgba8(c);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = v.r;
        pixels_[i + 1] = v.g;
        pixels_[i + 2] = v.b;
        pixels_[i + 3] = v.a;
    }
}

void Raster::BlendPixel(int x, int y, Color c, float coverage, RasterBlend mode) {
    if (!Contains(x, y) || coverage <= 0) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    const float da = p[3] / 255.0f;
    // Work premultiplied: straight alpha cannot add or mix partly transparent colours correctly.
    const float dr = p[0] / 255.0f * da, dg = p[1] / 255.0f * da, db = p[2] / 255.0f * da;
    // Coverage scales the source's opacity, so a half-covered edge pixel acts like a
    // half-transparent one.
    const float sa = Clamp01(c.a) * std::min(coverage, 1.0f);
    const float sr = Clamp01(c.r) * sa, sg = Clamp01(c.g) * sa, sb = Clamp01(c.b) * sa;
    float r, g, b, a;
    switch (mode) {
        case RasterBlend::Normal:
            // Black at alpha 0.5 over opaque white gives r = 0 + 1 × 0.5 = 0.5 and a = 0.5 + 0.5 =
            // 1, stored as 128 and 255.
            r = sr + dr * (1 - sa), g = sg + dg * (1 - sa), b = sb + db * (1 - sa), a = sa + da * (1 - sa);
            break;
        case RasterBlend::Add:
            r = std::min(1.0f, sr + dr), g = std::min(1.0f, sg + dg), b = std::min(1.0f, sb + db);
            a = std::min(1.0f, sa + da);
            break;
        case RasterBlend::Multiply:
            // The first two terms keep each colour where the other is absent; the third multiplies
            // them where both overlap. Over a fully transparent pixel the source therefore lands
            // unchanged.
            r = sr * (1 - da) + dr * (1 - sa) + sr * (p[0] / 255.0f) * da;
            g = sg * (1 - da) + dg * (1 - sa) + sg * (p[1] / 255.0f) * da;
            b = sb * (1 - da) + db * (1 - sa) + sb * (p[2] / 255.0f) * da;
            a = sa + da * (1 - sa);
            break;
        case RasterBlend::Replace: {
            // Starts from the plain alpha, not `sa`, because coverage is already the mixing weight
            // here. At coverage 1 a transparent source clears the pixel.
            const float k = std::min(coverage, 1.0f), ca = Clamp01(c.a);
            r = Lerp(dr, Clamp01(c.r) * ca, k), g = Lerp(dg, Clamp01(c.g) * ca, k);
            b = Lerp(db, Clamp01(c.b) * ca, k), a = Lerp(da, ca, k);
            break;
        }
        case RasterBlend::Erase:
            // Colour and alpha shrink by the same factor, so the division below restores the old
            // colour and only the opacity drops.
            r = dr * (1 - sa), g = dg * (1 - sa), b = db * (1 - sa), a = da * (1 - sa);
            break;
        // An unknown mode leaves the pixel as it was, and no path reaches the code below with r,
        // g, b and a unset.
        default: return;
    }
    auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    // Avoids dividing by zero; fully transparent pixels are stored as all zeros.
    if (a <= 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
        return;
    }
    // Back to the straight alpha that the raster stores.
    p[0] = q(r / a);
    p[1] = q(g / a);
    p[2] = q(b / a);
    p[3] = q(a);
}

}  // namespace engine
