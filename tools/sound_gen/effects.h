// Time-based effects: a small room reverb, a feedback echo, and the rule for running any stateful
// effect over a loop so that its seam stays continuous.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// Reverb character; `size` and `damping` in 0..1, `wet` is the output gain of the tail.
struct ReverbSettings {
    double size = 0.6;
    double damping = 0.4;
    double wet = 0.3;
};

/// Mono reverb of parallel damped combs into series all-passes; delay lengths scale with the
/// sample rate so it sounds alike at 22.05 and 44.1 kHz. `Process` returns the wet tail only.
class Reverb {
public:
    Reverb(const ReverbSettings& settings, int sampleRate);
    float Process(float x);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t pos = 0;
    };
    std::array<Comb, 8> combs_;
    std::array<Allpass, 4> allpasses_;
    float feedback_, damp_, wet_;
};

/// Delay with feedback and a darkening low-pass in the loop; returns the echoes only.
class Echo {
public:
    /// `delaySec` <= 2 s; `feedback` < 1.
    Echo(double delaySec, double feedback, double toneHz, int sampleRate);
    float Process(float x);

private:
    DelayLine line_;
    double delay_, feedback_;
    OnePole tone_;
};

/// tanh saturation with `drive` >= 1, scaled back so a full-scale input stays at full scale:
/// rounds off peaks and adds punch to impacts.
void Saturate(Signal& sound, double drive);

/// Runs a per-sample effect over `samples` twice and keeps the second pass: the effect then
/// starts the loop with the memory of the loop's own end, so tails cross the seam unbroken.
/// The effect's memory must be shorter than the loop.
template <class Effect>
void ProcessLooped(std::vector<float>& samples, Effect&& effect) {
    for (float x : samples) effect(x);
    for (float& x : samples) x = effect(x);
}

/// Adds the reverb tail of a loop to itself, wrapped across the seam.
void AddLoopedReverb(Signal& loop, const ReverbSettings& settings);

/// Adds the reverb tail of a one-shot after it, growing the signal by `tailSec`.
void AddReverbTail(Signal& sound, const ReverbSettings& settings, double tailSec);

}  // namespace sound_gen
