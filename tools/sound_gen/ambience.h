// Level ambience loops: long beds of nature sound, seamless at the loop point.
#pragma once

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

constexpr int kAmbienceRate = 22050;
constexpr double kAmbienceSeconds = 20.0;

/// Daytime outdoors: gusting wind, rustling leaves, birds at a distance.
Signal AmbienceOutdoor();
/// Cave: low rumble, hollow air resonances, echoing water drips.
Signal AmbienceCave();
/// Night: crickets, a soft breeze and the odd frog.
Signal AmbienceNight();
/// Forest: wind in the canopy, leaves, a brook, a woodpecker and a cuckoo.
Signal AmbienceForest();
/// Factory: machinery hum, an air duct, a distant press, clanks and steam.
Signal AmbienceFactory();
/// Snowy peak: howling gusts, blowing powder, creaking ice and tinkling icicles.
Signal AmbienceSnow();
/// Volcano: a deep rumble, bubbling lava, hissing vents and far-off booms.
Signal AmbienceVolcano();

}  // namespace sound_gen
