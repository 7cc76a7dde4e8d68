// The snowy peak ambience: wind howling over the ridge in long gusts, a whistle where it cuts
// past the crags, powder snow hissing across the crust, and now and then ice creaking and a few
// icicles tinkling as the gusts shake them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/sound_gen/ambience.h"
#include "tools/sound_gen/ambience_parts.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/mastering.h"

namespace sound_gen {

namespace {

using namespace ambience_units;

/// A few icicles struck together: bright sines ringing down at scattered high pitches.
Signal Tinkle(uint64_t seed) {
    Rng rng(seed);
    Signal tinkle = Signal::Silence(1.2, kRate);
    for (int k = 0; k < 4; ++k) {
        const double start = rng.Range(0.0, 0.45), freq = rng.Range(2400.0, 4200.0);
        const float gain = static_cast<float>(rng.Range(0.4, 1.0));
        for (long i = At(start); i < static_cast<long>(tinkle.samples.size()); ++i) {
            const double t = static_cast<double>(i - At(start)) / kRate;
            tinkle.samples[size_t(i)] += gain * static_cast<float>(std::sin(kTwoPi * freq * t) * std::exp(-t * 9.0) * std::min(1.0, t * 2000.0));
        }
    }
    return tinkle;
}

/// Ice creaking under load: a low rasp whose pitch wanders, made of quick noisy pulses.
Signal Creak(uint64_t seed) {
    Rng rng(seed);
    Signal creak = Signal::Silence(0.8, kRate);
    const double base = rng.Range(70.0, 110.0);
    double phase = 0.0;
    for (size_t i = 0; i < creak.samples.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(creak.samples.size());
        phase += kTwoPi * base * (1.0 + 0.4 * std::sin(kTwoPi * 1.3 * x)) / kRate;
        const double pulse = std::pow(0.5 + 0.5 * std::sin(phase), 8.0);
        const double env = std::sin(std::numbers::pi * x);
        creak.samples[i] = static_cast<float>(env * (pulse * (0.7 + 0.3 * rng.Bipolar()) - 0.13));
    }
    return creak;
}

}  // namespace

Signal AmbienceSnow() {
    const LoopLfo gusts(kLoop, {1, 2, 3}, 801);
    const LoopLfo swirl(kLoop, {5, 9, 13}, 802);

    // The wind's body: a low roar swelling with the gusts.
    NoiseBed roar;
    roar.q = 0.7;
    roar.cutoffHz = [&](double t) { return 380.0 * std::pow(2.0, 0.7 * gusts.At(t)); };
    roar.level = [&](double t) { return 0.5 + 0.5 * std::max(-0.6, gusts.At(t)); };
    roar.seed = 803;
    // Its howl over the crags: a narrow band that rises in pitch as a gust peaks.
    NoiseBed howl;
    howl.q = 9.0;
    howl.cutoffHz = [&](double t) { return 620.0 * std::pow(2.0, 0.5 * gusts.At(t) + 0.12 * swirl.At(t)); };
    howl.level = [&](double t) { return std::max(0.0, 0.25 + 0.75 * gusts.At(t)); };
    howl.seed = 804;
    // Powder blown along the crust: a high hiss that follows the gusts a little behind.
    NoiseBed powder;
    powder.filter = FilterMode::High;
    powder.cutoffHz = [](double) { return 4200.0; };
    powder.level = [&](double t) { return std::max(0.05, 0.4 + 0.6 * gusts.At(t - 0.8)) * (0.7 + 0.3 * swirl.At(t)); };
    powder.seed = 805;

    Signal mix = RenderNoiseBed(roar, kLoop, kRate);
    ScaleToRms(mix, -24.0);
    MixInNoiseBed(mix, howl, -30.0);
    MixInNoiseBed(mix, powder, -35.0);

    // Ice and icicles at irregular times, echoing off the rock faces.
    Signal events = Signal::Silence(kLoop, kRate);
    Rng rng(806);
    const std::vector<double> tinkleTimes = ScatterTimes(kLoop, 4, 0.7, 807);
    for (size_t i = 0; i < tinkleTimes.size(); ++i)
        events.MixInLooped(Tinkle(810 + i), At(tinkleTimes[i]), static_cast<float>(rng.Range(0.5, 0.9)));
    const std::vector<double> creakTimes = ScatterTimes(kLoop, 2, 0.6, 808);
    for (size_t i = 0; i < creakTimes.size(); ++i) events.MixInLooped(Creak(820 + i), At(creakTimes[i]), 0.8f);
    AddLoopedReverb(events, ReverbSettings{0.9, 0.35, 0.5});
    ScaleToPeak(events, -14.0);
    mix.MixInLooped(events, 0, 1.0f);
    return mix;
}

}  // namespace sound_gen
