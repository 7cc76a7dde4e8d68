// The three music loops, written as songs for the sequencer.
#pragma once

#include "tools/sound_gen/sequencer.h"

namespace sound_gen {

constexpr int kMusicRate = 22050;

/// Main menu: relaxed and cheerful, F major, 92 BPM, 8 bars.
Song HomeScreenSong();
/// Gameplay: light swung groove for thinking, A minor, 100 BPM, 12 bars; the tune rests often.
Song GamePlaySong();
/// Level select: bouncy and short, G major, 124 BPM, 8 bars.
Song LevelSelectSong();

}  // namespace sound_gen
