// The button icons, painted with the raster primitives: back, replay, level grid, next, hint bulb,
// skip, break-trap hammer, play, the rewarded-ad camera, and the menus' settings gear, music note,
// speaker, star, lock and tick (each switch also struck through for off).
#pragma once

#include "engine/render/raster.h"

namespace ui_art {

enum class Icon {
    Back, Replay, Levels, Next, Hint, Skip, BreakTrap, Play, Video,
    Settings, Music, MusicOff, Sound, SoundOff, Star, Lock, Check,
};
inline constexpr int kIconCount = static_cast<int>(Icon::Check) + 1;

/// An icon `size` × `size` pixels, mostly white with coloured details, over a soft dark shadow so it
/// reads on any button colour.
engine::Raster PaintIcon(Icon icon, int size);

}  // namespace ui_art
