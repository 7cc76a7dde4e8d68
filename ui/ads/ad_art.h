// The pictures of the ad screens (the house ad, the consent form, the banners), in the game's palette
// with its button and panel painters, each painted when first drawn.
#pragma once

#include "ui/art/ui_art.h"

namespace ad_art {

using ui_art::SpritePtr;

struct AdArt {
    SpritePtr closeRound;   ///< the close button: a night disc with a white cross, 150 × 150
    SpritePtr skipPill;     ///< the rewarded ad's small skip button, 230 × 110
    SpritePtr adTag;        ///< the small gold "AD" tag's capsule, 120 × 64
    SpritePtr card;         ///< the house ad's rounded card frame (nine-sliced), 260 × 260
    SpritePtr strip;        ///< a banner's face (nine-sliced): cream with a gold rim, 240 × 150
    SpritePtr iconTile;     ///< the game's app icon on the banners: the mascot's head on blue, 120 × 120
    SpritePtr chevron;      ///< the collapse button: a round button with a down arrow, 120 × 120
    SpritePtr pillBlue;     ///< the consent form's decline button, 400 × 160
    SpritePtr pillGreenSmall;  ///< accept, and the banners' PLAY, 400 × 160
    static constexpr float kCardBorder = 100, kStripBorder = 60;

    static const AdArt& Get();
};

}  // namespace ad_art
