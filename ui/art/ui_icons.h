// The button icons, painted with the raster primitives: back, replay, level grid, next, hint bulb,
// skip, break-trap hammer, play and the rewarded-ad camera.
#pragma once

#include "engine/render/raster.h"

namespace ui_art {

enum class Icon { Back, Replay, Levels, Next, Hint, Skip, BreakTrap, Play, Video };

/// An icon `size` × `size` pixels, mostly white with coloured details, over a soft dark shadow so it
/// reads on any button colour.
engine::Raster PaintIcon(Icon icon, int size);

}  // namespace ui_art
