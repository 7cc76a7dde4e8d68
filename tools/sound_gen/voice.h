// Formant voice: a glottal pulse train through a bank of vowel formant filters, for the cartoon
// yelps. Pitch, vowel and loudness follow curves over the sound.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// Centre frequencies of the first five formants, Hz.
struct Vowel {
    double f1, f2, f3, f4, f5;
};

namespace vowels {
// A small, bright cartoon voice: formants of a child's vowels.
constexpr Vowel kA{1000, 1400, 3000, 4100, 5000};  ///< "aah"
constexpr Vowel kAe{950, 2000, 3100, 4100, 5000};  ///< "aeh" as in "cat"
constexpr Vowel kO{650, 1000, 2900, 4000, 5000};   ///< "oh"
constexpr Vowel kU{420, 950, 2800, 3900, 5000};    ///< "oo", also the "w" glide
constexpr Vowel kI{380, 2900, 3500, 4300, 5200};   ///< "ee", also the "y" glide
}  // namespace vowels

/// A vowel reached at `time` seconds; the voice glides linearly between keys.
struct VowelKey {
    double time;
    Vowel vowel;
};

struct VoiceDef {
    double seconds = 0.8;
    Breakpoints pitchHz;           ///< fundamental, log-interpolated
    std::vector<VowelKey> vowels;  ///< at least one key
    Breakpoints loudness;          ///< 0..1, linear
    double formantShift = 1.0;     ///< >1 sounds smaller
    double vibratoHz = 6.5;
    double vibratoDepth = 0.025;  ///< fraction of the pitch
    double breath = 0.06;         ///< aspiration noise relative to the voice
    double jitter = 0.01;         ///< random pitch wobble per glottal period, fraction
    double openQuotient = 0.55;   ///< open part of each glottal period; lower is more strained
    double air = 0.1;             ///< share of the raw source around 5 kHz added past the formants
    uint64_t seed = 1;
};

Signal SynthesizeVoice(const VoiceDef& spec, int sampleRate);

}  // namespace sound_gen
