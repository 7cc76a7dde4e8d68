// Painters for the screens' chrome: glossy buttons, popup panels, the title ribbon, bars, badges and
// the sky backdrop. Each returns a raster at canvas-unit size (one pixel per unit of the 1080 × 1920
// layout), shadow margin included, ready for Texture::FromRaster.
#pragma once

#include "engine/render/raster.h"
#include "ui/art/ui_palette.h"

namespace ui_art {

/// Transparent border around a painted shape that holds its soft shadow, pixels.
inline constexpr int kShadowMargin = 18;

/// `shape` over its own soft drop shadow (moved down by `drop`, blurred by `blur` pixels).
engine::Raster WithShadow(const engine::Raster& shape, float drop, float blur, engine::Color shadow = kShadow);

/// A w × h glossy button, shadow margin included: a gradient face on a darker lip, a gloss on its top
/// half and a thin light rim. `radius` is the face's corner radius (half the height for a pill or,
/// with w == h, a disc).
engine::Raster PaintButton(int w, int h, float radius, const ButtonColors& colors);

/// A w × h popup panel, shadow margin included: a rim of `kPanelRim` around a cream gradient face.
engine::Raster PaintPanel(int w, int h, float radius);

/// A w × h title ribbon with folded tails, shadow margin included.
engine::Raster PaintRibbon(int w, int h);

/// A w × h capsule filled top to bottom from `top` to `bottom`, with a gloss line; no shadow.
engine::Raster PaintCapsule(int w, int h, engine::Color top, engine::Color bottom, bool gloss);

/// A w × h toast pill, shadow margin included: a dark gradient inside a light rim, so it reads on
/// the night-blue world as well as on the sky.
engine::Raster PaintToast(int w, int h);

/// A w × h steel bar with rounded ends and an ink outline: what the mascot hangs from.
engine::Raster PaintGrabBar(int w, int h);

/// A vertical gradient strip (1 px wide, `h` high) through three colours; stretched, it paints the
/// full-screen sky.
engine::Raster PaintSkyStrip(int h, engine::Color top, engine::Color mid, engine::Color bottom);

/// A puffy cloud, w × h, white with a soft bluish underside.
engine::Raster PaintCloud(int w, int h);

}  // namespace ui_art
