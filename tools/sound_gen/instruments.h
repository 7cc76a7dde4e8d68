// Note instruments shared by the music and the jingles. Each renders one note, release tail
// included, from a NoteSpec; drums ignore the pitch unless they say otherwise.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// One note to render. `gate` is how long the key is held, seconds; `velocity` 0..1.
struct NoteSpec {
    double freqHz = 440;
    double gate = 0.25;
    float velocity = 0.8f;
    int sampleRate = 44100;
    uint64_t seed = 1;  ///< varies the noise of each hit so repeats are not identical
};

using Instrument = std::function<Signal(const NoteSpec&)>;

// Tonal instruments.
Signal ElectricPiano(const NoteSpec& note);  ///< two-operator FM, soft bell attack
Signal Pluck(const NoteSpec& note);          ///< plucked string (Karplus-Strong)
Signal Marimba(const NoteSpec& note);        ///< wooden bar partials with a mallet tick
Signal Glockenspiel(const NoteSpec& note);   ///< metal bar partials, long ring
Signal Bass(const NoteSpec& note);           ///< round sine-and-filtered-saw bass
Signal Pad(const NoteSpec& note);            ///< detuned saws, slow swell, dark filter
Signal Flute(const NoteSpec& note);          ///< breathy sine lead with delayed vibrato
Signal Brass(const NoteSpec& note);          ///< saw with an opening filter and a pitch scoop
Signal Tuba(const NoteSpec& note);           ///< low, soft brass with a sagging end

// Drums.
Signal Kick(const NoteSpec& note);
Signal Snare(const NoteSpec& note);
Signal Brush(const NoteSpec& note);
Signal ClosedHat(const NoteSpec& note);
Signal OpenHat(const NoteSpec& note);
Signal Shaker(const NoteSpec& note);
Signal Clap(const NoteSpec& note);
Signal WoodBlock(const NoteSpec& note);  ///< tuned to the note's pitch

}  // namespace sound_gen
