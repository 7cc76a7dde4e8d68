// The two generic layers most effects are stacked from: a tone that follows pitch and level
// curves, and a filtered noise whose cutoff and level follow curves.
#pragma once

#include <cstdint>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// Level of a layer at time t: the curve (1 when empty) times exp(-t / decayTau) when decayTau > 0.
struct LevelShape {
    Breakpoints curve;
    double decayTau = 0;
    double At(double t) const;
};

/// A tone; pitch is interpolated in the log domain, so sweeps sound even.
struct ToneLayer {
    double seconds = 0.5;
    Wave wave = Wave::Sine;
    Breakpoints pitchHz;
    LevelShape level;
    double vibratoHz = 0;
    double vibratoDepth = 0;  ///< fraction of the pitch, e.g. 0.01 = 1 %
    double startPhase = 0;
};

Signal RenderTone(const ToneLayer& layer, int sampleRate);

enum class FilterMode { Low, Band, High, None };

/// Noise through a state-variable filter.
struct NoiseLayer {
    double seconds = 0.5;
    NoiseColor color = NoiseColor::White;
    FilterMode filter = FilterMode::Band;
    Breakpoints cutoffHz;  ///< log-interpolated; unused with FilterMode::None
    double q = 0.7;
    LevelShape level;
    uint64_t seed = 1;
};

Signal RenderNoise(const NoiseLayer& layer, int sampleRate);

/// A tone that starts with a sub-millisecond ramp and decays with time constant `tau` seconds.
/// It lasts at least `seconds`, and at least 7 tau, so the decay reaches -60 dB before it ends.
ToneLayer StruckTone(double seconds, Breakpoints pitchHz, double tau, Wave wave = Wave::Sine);

/// Filtered noise that starts with a sub-millisecond ramp and decays with `tau` seconds; its
/// length follows the same rule as StruckTone.
NoiseLayer NoiseBurst(double seconds, FilterMode filter, Breakpoints cutoffHz, double q, double tau,
                      uint64_t seed);

/// Scatters `count` tiny decaying pings between `fromSec` and `toSec` with pitches in
/// loHz..hiHz, quieter toward the end: the glitter on chimes.
void AddSparkles(Signal& out, uint64_t seed, int count, double fromSec, double toSec, double loHz,
                 double hiHz, float gain);

}  // namespace sound_gen
