// Shared tools of the scenery painters: a raster addressed in world units, a repeatable random
// sequence, and the painters each scenery file provides. Internal to the scenery art.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster.h"

namespace scenery {

using engine::Color;
using engine::Paint;
using engine::Raster;
using engine::Vec2;

/// A colour written as 0xRRGGBB, the way the painters spell their palettes.
inline Color Hex(unsigned rgb, float a = 1) { return Color::Hex(rgb, a); }

/// A raster covering a world rectangle: positions and sizes are given in world units (y up) and
/// land on pixels at `ppu` pixels per unit.
class Canvas {
public:
    /// `topLeft` is the world point at pixel (0, 0); `size` in world units.
    Canvas(Vec2 topLeft, Vec2 size, float ppu);

    Raster& raster() { return raster_; }
    /// The picture; while measuring (see MeasurePicture), an empty raster, its size noted instead.
    Raster Take();
    float ppu() const { return ppu_; }
    /// The pixel of a world point.
    Vec2 P(Vec2 world) const { return {(world.x - topLeft_.x) * ppu_, (topLeft_.y - world.y) * ppu_}; }
    /// A world length in pixels.
    float S(float units) const { return units * ppu_; }

    void Rect(Vec2 min, Vec2 max, const Paint& paint);
    void RoundRect(Vec2 min, Vec2 max, float radius, const Paint& paint);
    void StrokeRoundRect(Vec2 min, Vec2 max, float radius, float thickness, const Paint& paint);
    void Circle(Vec2 c, float r, const Paint& paint);
    void Ellipse(Vec2 c, Vec2 radii, const Paint& paint);
    void Line(Vec2 a, Vec2 b, float thickness, const Paint& paint);
    void Polygon(std::span<const Vec2> world, const Paint& paint);
    /// A vertical gradient from `top` at world y `yTop` to `bottom` at `yBottom`.
    Paint Vertical(float yTop, Color top, float yBottom, Color bottom) const;
    Paint Radial(Vec2 c, float r, Color inner, Color outer) const;

private:
    Raster raster_;
    Vec2 topLeft_;
    float ppu_;
    std::vector<Vec2> scratch_;
};

/// A small repeatable random sequence, so every bake paints the same picture.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1) {}
    /// 0 ≤ value < 1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t state_;
};

/// The outline of a hill range: points along y = `base` + a sum of waves from x0 to x1, closed
/// down to `floorY`. Waves are (amplitude, wavelength, phase) in world units.
struct Wave {
    float amplitude, wavelength, phase;
};
std::vector<Vec2> HillOutline(float x0, float x1, float base, float floorY, std::span<const Wave> waves);
/// The outline's height at `x`.
float HillY(float x, float base, std::span<const Wave> waves);
/// Tufts of grass blades standing on the outline between x0 and x1, `height` world units tall.
struct Tufts {
    float x0, x1, height;
    Color color;
    uint32_t seed;
};
void PaintGrassTufts(Canvas& canvas, float base, std::span<const Wave> waves, const Tufts& tufts);

/// An opaque cloud of overlapping puffs centred at `c`, `scale` 1 being about 3 units wide, lit
/// `tint` on top and shaded underneath.
void PaintCloud(Canvas& canvas, Vec2 c, float scale, Color tint);

// --- painters (one picture each) -----------------------------------------------------------------

/// A painted picture and the point of it that stands on its object's position, as a fraction of
/// its size from the bottom-left corner.
struct Picture {
    Raster raster;
    Vec2 pivot{0.5f, 0.5f};
};

/// A picture's size and pivot, learnt without painting it.
struct PictureLayout {
    int width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};
};
/// Runs `paint` with canvases that hold no pixels, so only the layout is worked out. Every painter
/// returns its canvas's Take(); a painter that did not gives a 0 × 0 layout.
PictureLayout MeasurePicture(Picture (*paint)(float ppu), float ppu);

/// Backdrops are laid out on a frame of 15 × 25 units around the world origin, shown at
/// kBackdropScale world units per frame unit: the frame's middle 12.15 × 21.6 is the camera's view
/// (9 × 16 world units), the rest a margin for the win popup's camera glide.
inline constexpr float kBackdropScale = 16.0f / 21.6f;
inline constexpr Vec2 kBackdropTopLeft{-7.5f, 12.5f};
inline constexpr Vec2 kBackdropSize{15.0f, 25.0f};
/// The frame's lower-left and upper-right corners.
inline constexpr Vec2 kBackdropMin{kBackdropTopLeft.x, kBackdropTopLeft.y - kBackdropSize.y};
inline constexpr Vec2 kBackdropMax{kBackdropTopLeft.x + kBackdropSize.x, kBackdropTopLeft.y};
/// The world origin's place in a backdrop picture.
constexpr Vec2 BackdropPivot() {
    return {-kBackdropTopLeft.x / kBackdropSize.x, (kBackdropSize.y - kBackdropTopLeft.y) / kBackdropSize.y};
}
/// Frame y of the top of the ground band every backdrop paints (world y -5.19).
inline constexpr float kGroundY = -7.0f;
/// Pixels per frame unit for a backdrop shown at `ppu` pixels per world unit.
constexpr float BackdropFramePpu(float ppu) { return ppu * kBackdropScale; }

Picture PaintMeadow(float ppu);
Picture PaintDusk(float ppu);
Picture PaintNight(float ppu);
Picture PaintCave(float ppu);
Picture PaintBrick(float ppu);
Picture PaintForest(float ppu);
Picture PaintFactory(float ppu);
Picture PaintSnow(float ppu);
Picture PaintVolcano(float ppu);

/// The crate of the win box, in world units around its object: the front face spans
/// x ±kCrateHalfWidth and y ±kCrateHalfHeight; the back rim shows above it.
inline constexpr float kCrateHalfWidth = 1.35f;
inline constexpr float kCrateHalfHeight = 0.7f;
Picture PaintCrateBack(float ppu);
Picture PaintCrateFront(float ppu);
Picture PaintCrateGlow(float ppu);
Picture PaintBeam(float ppu);
/// One unit of a vertical rope standing on its bottom end, pale so a renderer's colour tints it.
Picture PaintRope(float ppu);
Picture PaintHook(float ppu);
Picture PaintPlate(float ppu);
/// The hint's pointing hand, standing on its fingertip.
Picture PaintFinger(float ppu);

// Collectibles, the item icon and the gem slots (scenery_items.cpp), about one unit across.
Picture PaintStar(float ppu);
Picture PaintCoin(float ppu);
Picture PaintRuby(float ppu);
Picture PaintEmerald(float ppu);
Picture PaintSapphire(float ppu);
Picture PaintIconStarEmpty(float ppu);
Picture PaintIconStar(float ppu);
Picture PaintIconCoinEmpty(float ppu);
Picture PaintIconCoin(float ppu);
Picture PaintSlotRuby(float ppu);
Picture PaintSlotRubyLit(float ppu);
Picture PaintSlotEmerald(float ppu);
Picture PaintSlotEmeraldLit(float ppu);
Picture PaintSlotSapphire(float ppu);
Picture PaintSlotSapphireLit(float ppu);
/// The stone slab the gem slots sit in, 3.4 × 1.2.
Picture PaintPlaque(float ppu);

// Switches, bars and platforms (scenery_features.cpp).
/// The switch's wall box standing on its lever's pivot.
Picture PaintSwitchClosed(float ppu);
Picture PaintSwitchOpen(float ppu);
/// 3 × 0.34.
Picture PaintBar(float ppu);
/// 2.4 × 0.36, its deck's top 0.18 above its object.
Picture PaintPlatform(float ppu);

// A basalt column's pieces, 1.2 units wide (scenery_rocks.cpp).
/// The top drum, standing under the middle of its top face.
Picture PaintColumnTop(float ppu);
/// One unit of the shaft, hanging from its top edge; stretched to fit.
Picture PaintColumnDrum(float ppu);
/// Rubble around the foot, standing on the ground line.
Picture PaintColumnFoot(float ppu);

}  // namespace scenery
