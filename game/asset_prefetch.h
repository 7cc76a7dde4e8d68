// Gets ready ahead, on worker threads, what the screens are about to show and play, so a level's
// first frame does not stall on painting its pictures or decoding its ambience.
#pragma once

#include "engine/core/component.h"

/// At its first frame every picture made so far (the screens, the character, the nodes); then the
/// current level's scenery and sounds and the next level's, again each time the current level
/// changes. Does nothing in runs that never draw (PictureCache::ahead() is off).
class AssetPrefetch : public engine::Component {
    ENGINE_COMPONENT(AssetPrefetch)

    void Update() override;

private:
    bool started_ = false;
    int level_ = 0;
};

/// Asks for the scenery pictures and the sounds that level `number`'s file and the prefabs it uses
/// name. A missing or unreadable file asks for nothing, quietly: loading the level reports it.
void PrefetchLevelAssets(int number);
