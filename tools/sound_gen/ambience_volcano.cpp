// The volcano ambience: a deep rumble from under the mountain that swells and settles, the
// bubbling and plopping of lava, hissing vents, and now and then a far-off boom rolling away.
#include <cmath>
#include <vector>

#include "tools/sound_gen/ambience.h"
#include "tools/sound_gen/ambience_parts.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/mastering.h"

namespace sound_gen {

namespace {

using namespace ambience_units;

/// One lava bubble bursting: a short tone that bends upward as the bubble opens, with a soft
/// pop of noise at the burst.
Signal Bubble(uint64_t seed) {
    Rng rng(seed);
    Signal bubble = Signal::Silence(0.25, kRate);
    const double base = rng.Range(70.0, 140.0);
    double phase = 0.0;
    for (size_t i = 0; i < bubble.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTwoPi * base * (1.0 + 3.0 * t) / kRate;
        const double env = std::min(1.0, t * 300.0) * std::exp(-t * 18.0);
        bubble.samples[i] = static_cast<float>(env * (std::sin(phase) + 0.25 * rng.Bipolar() * std::exp(-t * 80.0)));
    }
    return bubble;
}

/// A distant eruption's boom: a falling low tone under a long roll of dark noise.
Signal Boom(uint64_t seed) {
    Rng rng(seed);
    Signal boom = Signal::Silence(2.6, kRate);
    double phase = 0.0, low = 0.0;
    for (size_t i = 0; i < boom.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTwoPi * (32.0 + 40.0 * std::exp(-t * 4.0)) / kRate;
        low += 0.02 * (rng.Bipolar() - low);
        const double env = std::min(1.0, t * 60.0) * std::exp(-t * 1.8);
        boom.samples[i] = static_cast<float>(env * (0.8 * std::sin(phase) + 2.5 * low));
    }
    return boom;
}

}  // namespace

Signal AmbienceVolcano() {
    const LoopLfo swell(kLoop, {1, 2, 3}, 801);
    const LoopLfo vent(kLoop, {2, 5, 9}, 802);

    // The mountain's rumble: dark noise whose level and colour swell slowly.
    NoiseBed rumble;
    rumble.filter = FilterMode::Low;
    rumble.cutoffHz = [&](double t) { return 90.0 * std::pow(2.0, 0.5 * swell.At(t)); };
    rumble.level = [&](double t) { return 0.65 + 0.35 * swell.At(t); };
    rumble.seed = 803;
    Signal mix = RenderNoiseBed(rumble, kLoop, kRate);
    ScaleToRms(mix, -24.0);

    // The vents: a breathy hiss that comes and goes.
    NoiseBed hiss;
    hiss.filter = FilterMode::High;
    hiss.cutoffHz = [](double) { return 2800.0; };
    hiss.level = [&](double t) { return std::max(0.0, 0.3 + 0.7 * vent.At(t)); };
    hiss.seed = 804;
    Signal vents = RenderNoiseBed(hiss, kLoop, kRate);
    ScaleToRms(vents, -36.0);
    mix.MixInLooped(vents, 0, 1.0f);

    // Lava bubbling: many small bursts, some in quick clusters.
    Signal lava = Signal::Silence(kLoop, kRate);
    Rng rng(805);
    const std::vector<double> bubbleTimes = ScatterTimes(kLoop, 34, 0.9, 806);
    for (size_t i = 0; i < bubbleTimes.size(); ++i) {
        lava.MixInLooped(Bubble(810 + i), At(bubbleTimes[i]), static_cast<float>(rng.Range(0.3, 1.0)));
        if (rng.Range(0.0, 1.0) < 0.35) lava.MixInLooped(Bubble(860 + i), At(bubbleTimes[i] + 0.12), static_cast<float>(rng.Range(0.2, 0.6)));
    }
    ScaleToPeak(lava, -16.0);
    mix.MixInLooped(lava, 0, 1.0f);

    // Two far booms rolling around the crater.
    Signal booms = Signal::Silence(kLoop, kRate);
    const std::vector<double> boomTimes = ScatterTimes(kLoop, 2, 0.5, 807);
    for (size_t i = 0; i < boomTimes.size(); ++i) booms.MixInLooped(Boom(820 + i), At(boomTimes[i]), 1.0f);
    AddLoopedReverb(booms, ReverbSettings{0.9, 0.5, 0.5});
    ScaleToPeak(booms, -10.0);
    mix.MixInLooped(booms, 0, 1.0f);
    return mix;
}

}  // namespace sound_gen
