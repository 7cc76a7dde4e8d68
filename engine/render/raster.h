// A CPU image to paint on at load time: RGBA8 pixels with anti-aliased shapes, gradients, blur and
// drop shadows. The game bakes its art here once, then turns it into textures (Texture::FromRaster).
//
//   Raster r(128, 128);
//   r.FillCircle({64, 64}, 40, Paint::Radial({56, 56}, 48, Color::Hex(0xFFE08A), Color::Hex(0xF0A020)));
//   r.StrokeCircle({64, 64}, 40, 3, Paint::Solid(Color::Hex(0x7A4A10)));
//
// Coordinates are pixels, origin top-left, y down; pixel (x, y) covers [x, x+1) × [y, y+1), so its
// centre is (x + 0.5, y + 0.5). Edges are anti-aliased by coverage.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace engine {

/// How a painted colour combines with the pixel under it.
enum class RasterBlend {
    Normal,    ///< source over destination
    Add,       ///< adds light, clamped
    Multiply,  ///< darkens by the source colour
    Replace,   ///< the source takes the pixel's place (by coverage)
    Erase,     ///< removes the destination's opacity by the source's
};

/// What a shape is filled with: one colour or a two-colour linear or radial gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };

    Kind kind = Kind::Solid;
    Color color{1, 1, 1, 1};   ///< solid colour, or the gradient's colour at `from` / the centre
    Color color2{1, 1, 1, 1};  ///< the gradient's colour at `to` / the radius
    Vec2 from{}, to{};         ///< linear: the gradient's end points, pixels
    Vec2 center{};             ///< radial: centre, pixels
    float radius = 1;          ///< radial: distance at which `color2` is reached, pixels
    RasterBlend blend = RasterBlend::Normal;

    static Paint Solid(Color c) { return Paint{Kind::Solid, c, c}; }
    /// `a` at `from`, `b` at `to`, clamped beyond the ends.
    static Paint Linear(Vec2 from, Color a, Vec2 to, Color b);
    static Paint Radial(Vec2 center, float radius, Color inner, Color outer);
    Paint With(RasterBlend mode) const {
        Paint p = *this;
        p.blend = mode;
        return p;
    }
    /// The paint's colour at a point, pixels.
    Color At(float x, float y) const;
};

/// Which parts of a self-crossing polygon are inside.
enum class FillRule { NonZero, EvenOdd };

class Raster {
public:
    Raster() = default;
    /// A `width` × `height` image filled with `fill` (transparent by default). Sizes below 0 count as 0.
    Raster(int width, int height, Color fill = Color(0, 0, 0, 0));

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// Rows top to bottom, 4 bytes a pixel in R, G, B, A order, straight alpha.
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* data() { return pixels_.data(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    /// Precondition: Contains(x, y).
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    void Clear(Color c);

    /// Blends `c` into pixel (x, y) with `coverage` 0..1; outside the image it does nothing.
    void BlendPixel(int x, int y, Color c, float coverage, RasterBlend mode);

    // --- shapes (raster_shapes.cpp); sizes and positions in pixels -----------------------------
    void FillRect(float x, float y, float w, float h, const Paint& paint);
    void FillCircle(Vec2 center, float radius, const Paint& paint);
    /// A ring of `thickness` centred on the circle's edge.
    void StrokeCircle(Vec2 center, float radius, float thickness, const Paint& paint);
    void FillEllipse(Vec2 center, Vec2 radii, const Paint& paint);
    void StrokeEllipse(Vec2 center, Vec2 radii, float thickness, const Paint& paint);
    /// Corner `radius` is clamped to half the shorter side.
    void FillRoundRect(float x, float y, float w, float h, float radius, const Paint& paint);
    void StrokeRoundRect(float x, float y, float w, float h, float radius, float thickness, const Paint& paint);
    /// A capsule: the segment a-b, `thickness` wide, with round caps.
    void DrawLine(Vec2 a, Vec2 b, float thickness, const Paint& paint);
    /// Connected capsules with round joins; each pixel is painted once even where segments overlap.
    void DrawPolyline(std::span<const Vec2> points, float thickness, const Paint& paint);

    // --- polygons (raster_polygon.cpp) -----------------------------------------------------------
    /// Any simple or self-crossing polygon, convex or not; closed implicitly.
    void FillPolygon(std::span<const Vec2> points, const Paint& paint, FillRule rule = FillRule::NonZero);

    // --- whole-image operations (raster_effects.cpp) ---------------------------------------------
    /// Composites `src` with its top-left at (dx, dy), scaled in opacity by `opacity`.
    void DrawImage(const Raster& src, int dx, int dy, float opacity = 1, RasterBlend mode = RasterBlend::Normal);
    /// Gaussian-like blur of `radius` pixels (three box passes); 0 does nothing.
    void Blur(float radius);
    /// Paints the soft shadow of `shape` (its opacity, blurred by `blurRadius`, tinted `color`)
    /// moved by `offset`. Paint the shadow first, then the shape over it.
    void DrawShadow(const Raster& shape, Vec2 offset, float blurRadius, Color color);

private:
    /// Paints coverage(px, py) -> 0..1 over the pixels of a bounding box; the shared shape loop.
    template <class Coverage>
    void PaintCoverage(float x0, float y0, float x1, float y1, const Paint& paint, Coverage&& coverage);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
