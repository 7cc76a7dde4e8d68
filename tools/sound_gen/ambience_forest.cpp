// The forest ambience: wind high in the canopy, rustling leaves, a brook running nearby, a
// woodpecker drumming on a far trunk and a cuckoo answering across the clearing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound_gen/ambience.h"
#include "tools/sound_gen/ambience_parts.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/mastering.h"

namespace sound_gen {

namespace {

using namespace ambience_units;

/// One knock of a beak on hollow wood: a click of noise ringing briefly at the trunk's pitch.
void Knock(Signal& into, long offset, double pitchHz, float gain, Rng& rng) {
    const long n = At(0.045);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::exp(-t * 140.0);
        const double s = 0.55 * rng.Bipolar() * std::exp(-t * 600.0) + std::sin(kTwoPi * pitchHz * t) * env;
        const long at = offset + i;
        if (at >= 0 && at < static_cast<long>(into.samples.size())) into.samples[size_t(at)] += gain * float(s);
    }
}

/// A woodpecker's drum roll: about a dozen knocks, quickening and fading.
Signal DrumRoll(uint64_t seed) {
    Rng rng(seed);
    Signal roll = Signal::Silence(0.9, kRate);
    const double pitch = rng.Range(700.0, 950.0);
    double t = 0.0;
    for (int k = 0; k < 13; ++k) {
        Knock(roll, At(t), pitch, static_cast<float>(1.0 - 0.055 * k), rng);
        t += 0.062 - 0.0018 * k;
    }
    return roll;
}

/// The cuckoo's two falling notes, soft at both ends.
Signal Cuckoo(uint64_t seed) {
    Rng rng(seed);
    const double high = rng.Range(660.0, 700.0);
    const double low = high * 0.8;  // a major third down
    Signal call = Signal::Silence(0.75, kRate);
    const struct { double start, length, freq; } notes[] = {{0.0, 0.2, high}, {0.3, 0.32, low}};
    for (const auto& note : notes) {
        const long n = At(note.length);
        double phase = 0.0;
        for (long i = 0; i < n; ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(n);
            const double env = std::min(1.0, x * 8.0) * std::pow(1.0 - x, 1.5);
            phase += kTwoPi * note.freq * (1.0 - 0.02 * x) / kRate;
            const float s = static_cast<float>(env * (std::sin(phase) + 0.12 * std::sin(2.0 * phase)));
            call.samples[size_t(At(note.start) + i)] += s;
        }
    }
    return call;
}

}  // namespace

Signal AmbienceForest() {
    const LoopLfo canopy(kLoop, {1, 2, 3}, 601);
    const LoopLfo rustle(kLoop, {29, 43, 61, 89}, 602);
    const LoopLfo brook(kLoop, {5, 11, 17}, 603);

    NoiseBed wind;
    wind.q = 0.8;
    wind.cutoffHz = [&](double t) { return 600.0 * std::pow(2.0, 0.6 * canopy.At(t)); };
    wind.level = [&](double t) { return 0.6 + 0.4 * canopy.At(t); };
    wind.seed = 604;
    NoiseBed leaves;
    leaves.filter = FilterMode::High;
    leaves.cutoffHz = [](double) { return 2600.0; };
    leaves.level = [&](double t) {
        const double g = std::max(0.0, 0.45 + 0.55 * canopy.At(t));
        return g * (0.55 + 0.45 * rustle.At(t));
    };
    leaves.seed = 605;
    NoiseBed water;
    water.q = 1.6;
    water.cutoffHz = [&](double t) { return 1500.0 * (1.0 + 0.12 * brook.At(t)); };
    water.level = [&](double t) { return 0.8 + 0.2 * brook.At(t); };
    water.seed = 606;

    Signal mix = RenderNoiseBed(wind, kLoop, kRate);
    ScaleToRms(mix, -23.0);
    MixInNoiseBed(mix, leaves, -33.0);
    MixInNoiseBed(mix, water, -31.0);

    // The brook's bubbles: many small quick drops over the running water.
    Signal bubbles = Signal::Silence(kLoop, kRate);
    Rng rng(607);
    const std::vector<double> bubbleTimes = ScatterTimes(kLoop, 160, 0.9, 608);
    for (double t : bubbleTimes)
        bubbles.MixInLooped(WaterDrip(rng.Range(1800.0, 3200.0), kRate), At(t), static_cast<float>(rng.Range(0.2, 0.6)));
    ScaleToPeak(bubbles, -20.0);
    mix.MixInLooped(bubbles, 0, 1.0f);

    Signal calls = Signal::Silence(kLoop, kRate);
    const std::vector<double> drumTimes = ScatterTimes(kLoop, 3, 0.6, 609);
    for (size_t i = 0; i < drumTimes.size(); ++i) calls.MixInLooped(DrumRoll(610 + i), At(drumTimes[i]), 0.55f);
    const std::vector<double> cuckooTimes = ScatterTimes(kLoop, 4, 0.5, 620);
    for (size_t i = 0; i < cuckooTimes.size(); ++i) {
        const Signal call = Cuckoo(621 + i);
        calls.MixInLooped(call, At(cuckooTimes[i]), 0.8f);
        calls.MixInLooped(call, At(cuckooTimes[i] + 0.85), 0.7f);  // it always calls twice
    }
    const std::vector<double> birdTimes = ScatterTimes(kLoop, 5, 0.7, 630);
    for (size_t i = 0; i < birdTimes.size(); ++i) calls.MixInLooped(BirdWarble(631 + i, kRate), At(birdTimes[i]), 0.5f);
    AddLoopedReverb(calls, ReverbSettings{0.8, 0.5, 0.4});
    ScaleToPeak(calls, -8.0);
    mix.MixInLooped(calls, 0, 1.0f);
    return mix;
}

}  // namespace sound_gen
