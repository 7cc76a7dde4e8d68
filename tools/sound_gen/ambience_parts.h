// Pieces the level ambience loops are built from: modulations that repeat once per loop,
// circularly filtered noise beds, evenly scattered event times, and the animal calls.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/sound_gen/ambience.h"
#include "tools/sound_gen/dsp.h"
#include "tools/sound_gen/layers.h"

namespace sound_gen {

/// What every ambience recipe works in: its sample rate, its loop's length, and sample positions
/// of times in seconds. A recipe file brings them in with `using namespace ambience_units;`.
namespace ambience_units {
inline constexpr int kRate = kAmbienceRate;
inline constexpr double kLoop = kAmbienceSeconds;
using sound_gen::kTwoPi;
inline long At(double seconds) { return ToSamples(seconds, kRate); }
}  // namespace ambience_units

/// A modulation in -1..1 that repeats exactly once per loop: sines with whole numbers of cycles
/// per loop and seeded phases, so it meets itself at the seam.
class LoopLfo {
public:
    LoopLfo(double loopSec, std::initializer_list<int> cyclesPerLoop, uint64_t seed);
    double At(double t) const;

private:
    double loopSec_;
    std::vector<int> cycles_;
    std::vector<double> phases_;
};

/// Noise bed of the loop's length: white noise through a filter whose cutoff and level follow
/// functions of time, filtered circularly so the bed has no seam.
struct NoiseBed {
    FilterMode filter = FilterMode::Band;
    double q = 0.7;
    std::function<double(double)> cutoffHz;
    std::function<double(double)> level;
    uint64_t seed = 1;
};

Signal RenderNoiseBed(const NoiseBed& bed, double loopSec, int sampleRate);

/// Renders `bed` over the whole of `mix`, scaled to `rmsDb` dBFS RMS, and mixes it in.
void MixInNoiseBed(Signal& mix, const NoiseBed& bed, double rmsDb);

/// `count` times in 0..loopSec, one per equal slot, each moved randomly within `jitter` (0..1)
/// of its slot: irregular but never bunched.
std::vector<double> ScatterTimes(double loopSec, int count, double jitter, uint64_t seed);

/// Bird calls: a run of quick rising or falling chirps, a warble, and a two-note whistle.
Signal BirdTweet(uint64_t seed, int sampleRate);
Signal BirdWarble(uint64_t seed, int sampleRate);
Signal BirdWhistle(uint64_t seed, int sampleRate);

/// A water drop: a short sine that bends upward.
Signal WaterDrip(double freqHz, int sampleRate);

/// One cricket chirp of `pulses` short tone pulses at `freqHz`.
Signal CricketChirp(double freqHz, int pulses, int sampleRate);

/// A distant frog's two-syllable croak.
Signal FrogCroak(uint64_t seed, int sampleRate);

}  // namespace sound_gen
