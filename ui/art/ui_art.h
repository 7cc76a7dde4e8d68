// Every sprite the screens show, shared by all builders; each picture is painted when first drawn.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/raster.h"
#include "engine/render/sprite.h"
#include "ui/art/ui_icons.h"

namespace ui_art {

using SpritePtr = std::shared_ptr<engine::Sprite>;

/// A sprite named `name` over a `w` × `h` picture that `paint` makes when it is first drawn (or
/// ahead, on the picture worker: `paint` must touch nothing but its raster). Pivot at the centre.
SpritePtr LazySprite(const std::string& name, int w, int h, std::function<engine::Raster()> paint);

/// Sprites are painted at one pixel per canvas unit, so a sprite's pixel size is its layout size.
struct UiArt {
    // Chrome. The panel and the toast are nine-sliced: painted small, stretched to any size.
    SpritePtr sky, cloud, panel, ribbon, toast, barTrack, barFill, titlePill, grabBar, white;
    /// Corner size of the sliced sprites, pixels (shadow margin included).
    static constexpr float kPanelBorder = 120, kToastBorder = 75;
    // Buttons (shadow margin included).
    SpritePtr roundNight;                              ///< HUD Back, 170 × 170
    SpritePtr tileOrange, tilePink, tilePurple;        ///< HUD Hint, Break trap, Skip, 250 × 230
    SpritePtr roundOrange, roundBlue;                  ///< win popup Replay and Levels, 190 × 190
    SpritePtr pillGreen;                               ///< Next, Revive, Play, 480 × 180
    SpritePtr roundGreen, roundPurple, roundPink;      ///< the main menu's settings group, 170 × 170
    SpritePtr cellTile;  ///< a level select cell, white and grey so a tint gives its colour, 290 × 230
    SpritePtr adBadge;                                 ///< the rewarded-ad marker on paid buttons, 96 × 64
    // Decorations.
    SpritePtr star, shine, timerRing;
    std::array<SpritePtr, 6> confetti;
    // Icons, indexed by Icon.
    std::array<SpritePtr, kIconCount> icons;

    const SpritePtr& icon(Icon i) const { return icons[static_cast<size_t>(i)]; }

    /// The shared set, made on first use (unpainted).
    static const UiArt& Get();
    /// A fresh set of unpainted sprites.
    static UiArt Make();
    /// Every sprite of the set.
    std::vector<SpritePtr> All() const;
};

}  // namespace ui_art
