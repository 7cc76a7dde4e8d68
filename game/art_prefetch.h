// Paints ahead, on the picture worker, what the screens are about to show, so a level's first frame
// does not stall on painting its pictures.
#pragma once

#include "engine/core/component.h"

/// At its first frame every picture made so far (the screens, the character, the nodes); then the
/// current level's scenery and the next level's, again each time the current level changes. Does
/// nothing in runs that never draw (PictureCache::ahead() is off).
class ArtPrefetch : public engine::Component {
    ENGINE_COMPONENT(ArtPrefetch)

    void Update() override;

private:
    bool started_ = false;
    int level_ = 0;
};

/// Asks for the scenery pictures that level `number`'s file and the prefabs it uses name. A missing
/// or unreadable file asks for nothing, quietly: loading the level reports it.
void PrefetchLevelScenery(int number);
