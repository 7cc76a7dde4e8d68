// The screens' decorations: gold stars, the rotating shine behind them, confetti pieces and the
// revive countdown's ring.
#pragma once

#include "engine/render/raster.h"

namespace ui_art {

/// A five-pointed gold star `size` × `size` with a dark-gold outline and a highlight, over a shadow.
engine::Raster PaintStar(int size);
/// Soft gold rays around the centre, fading outwards; `size` × `size`.
engine::Raster PaintShine(int size);
/// One confetti piece of colour number `index` (cycled): a strip, a dot or a squiggle.
engine::Raster PaintConfetti(int index);
/// The size PaintConfetti(index) paints, pixels.
engine::Vec2 ConfettiSize(int index);
/// A ring of `size` × `size` for the countdown number: a dark disc in a gold rim.
engine::Raster PaintTimerRing(int size);

}  // namespace ui_art
