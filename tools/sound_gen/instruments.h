// Note instruments shared by the music and the jingles. Each renders one note, release tail
// included, from a NoteDef; drums ignore the pitch unless they say otherwise.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// One note to render. `gate` is how long the key is held, seconds; `velocity` 0..1.
struct NoteDef {
    double freqHz = 440;
    double gate = 0.25;
    float velocity = 0.8f;
    int sampleRate = 44100;
    uint64_t seed = 1;  ///< varies the noise of each hit so repeats are not identical
};

using Instrument = std::function<Signal(const NoteDef&)>;

// Tonal instruments.
Signal ElectricPiano(const NoteDef& note);  ///< two-operator FM, soft bell attack
Signal Pluck(const NoteDef& note);          ///< plucked string (Karplus-Strong)
Signal Marimba(const NoteDef& note);        ///< wooden bar partials with a mallet tick
Signal Glockenspiel(const NoteDef& note);   ///< metal bar partials, long ring
Signal Bass(const NoteDef& note);           ///< round sine-and-filtered-saw bass
Signal Pad(const NoteDef& note);            ///< detuned saws, slow swell, dark filter
Signal Flute(const NoteDef& note);          ///< breathy sine lead with delayed vibrato
Signal Brass(const NoteDef& note);          ///< saw with an opening filter and a pitch scoop
Signal Tuba(const NoteDef& note);           ///< low, soft brass with a sagging end

// Drums.
Signal Kick(const NoteDef& note);
Signal Snare(const NoteDef& note);
Signal Brush(const NoteDef& note);
Signal ClosedHat(const NoteDef& note);
Signal OpenHat(const NoteDef& note);
Signal Shaker(const NoteDef& note);
Signal Clap(const NoteDef& note);
Signal WoodBlock(const NoteDef& note);  ///< tuned to the note's pitch

}  // namespace sound_gen
