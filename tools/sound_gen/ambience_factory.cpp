// The factory ambience: the deep hum of machinery with its mains buzz, a rumbling air duct, a
// steady press thumping in the distance, clanks of metal on metal and the odd hiss of steam.
#include <cmath>
#include <vector>

#include "tools/sound_gen/ambience.h"
#include "tools/sound_gen/ambience_parts.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/mastering.h"

namespace sound_gen {

namespace {

using namespace ambience_units;

/// The machines' hum: a low fundamental with its harmonics, a whole number of cycles per loop so
/// it meets itself at the seam, swelling slowly with the load.
Signal Hum(const LoopLfo& load) {
    Signal hum = Signal::Silence(kLoop, kRate);
    const double cycles = std::round(50.0 * kLoop);  // about 50 Hz
    const double f = cycles / kLoop;
    const struct { double harmonic, gain; } partials[] = {{1, 1.0}, {2, 0.5}, {3, 0.3}, {4, 0.12}, {6, 0.06}};
    for (size_t i = 0; i < hum.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.0;
        for (const auto& p : partials) s += p.gain * std::sin(kTwoPi * f * p.harmonic * t);
        hum.samples[i] = static_cast<float>(s * (0.8 + 0.2 * load.At(t)));
    }
    return hum;
}

/// One clank: inharmonic partials of struck steel ringing down, with a click of noise at the hit.
Signal Clank(uint64_t seed) {
    Rng rng(seed);
    Signal clank = Signal::Silence(0.9, kRate);
    const double base = rng.Range(260.0, 420.0);
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    for (size_t i = 0; i < clank.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.6 * rng.Bipolar() * std::exp(-t * 300.0);
        for (size_t k = 0; k < std::size(ratios); ++k)
            s += std::sin(kTwoPi * base * ratios[k] * t) * std::exp(-t * (6.0 + 5.0 * static_cast<double>(k))) / (1.0 + static_cast<double>(k));
        clank.samples[i] = static_cast<float>(s);
    }
    return clank;
}

/// The press's thump: a short falling low tone.
Signal Thump() {
    Signal thump = Signal::Silence(0.35, kRate);
    double phase = 0.0;
    for (size_t i = 0; i < thump.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += kTwoPi * (55.0 + 60.0 * std::exp(-t * 25.0)) / kRate;
        thump.samples[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 11.0) * std::min(1.0, t * 400.0));
    }
    return thump;
}

}  // namespace

Signal AmbienceFactory() {
    const LoopLfo load(kLoop, {1, 2, 5}, 701);
    const LoopLfo draught(kLoop, {3, 7, 11}, 702);

    Signal mix = Hum(load);
    ScaleToRms(mix, -27.0);

    NoiseBed duct;
    duct.filter = FilterMode::Low;
    duct.cutoffHz = [&](double t) { return 260.0 * std::pow(2.0, 0.4 * draught.At(t)); };
    duct.level = [&](double t) { return 0.75 + 0.25 * draught.At(t); };
    duct.seed = 703;
    NoiseBed whine;
    whine.q = 6.0;
    whine.cutoffHz = [&](double t) { return 1900.0 * (1.0 + 0.03 * load.At(t)); };
    whine.level = [](double) { return 1.0; };
    whine.seed = 704;
    MixInNoiseBed(mix, duct, -25.0);
    MixInNoiseBed(mix, whine, -38.0);

    // The press keeps a steady beat: a whole number of strokes per loop.
    Signal press = Signal::Silence(kLoop, kRate);
    const Signal thump = Thump();
    const int strokes = static_cast<int>(std::round(kLoop / 1.6));
    for (int k = 0; k < strokes; ++k) press.MixInLooped(thump, At(kLoop * k / strokes), 1.0f);
    ScaleToPeak(press, -14.0);
    mix.MixInLooped(press, 0, 1.0f);

    // Clanks and steam hisses at irregular times, in the hall's echo.
    Signal events = Signal::Silence(kLoop, kRate);
    Rng rng(705);
    const std::vector<double> clankTimes = ScatterTimes(kLoop, 9, 0.8, 706);
    for (size_t i = 0; i < clankTimes.size(); ++i)
        events.MixInLooped(Clank(710 + i), At(clankTimes[i]), static_cast<float>(rng.Range(0.4, 1.0)));
    const std::vector<double> hissTimes = ScatterTimes(kLoop, 3, 0.6, 707);
    for (size_t i = 0; i < hissTimes.size(); ++i) {
        NoiseBed steam;
        steam.filter = FilterMode::High;
        steam.cutoffHz = [](double) { return 3500.0; };
        const double start = hissTimes[i], length = rng.Range(0.8, 1.4);
        steam.level = [start, length, loop = kLoop](double t) {
            const double x = std::fmod(t - start + loop, loop) / length;
            return x < 1.0 ? std::min(1.0, x * 12.0) * (1.0 - x) : 0.0;
        };
        steam.seed = 720 + i;
        Signal hiss = RenderNoiseBed(steam, kLoop, kRate);
        ScaleToPeak(hiss, -18.0);
        events.MixInLooped(hiss, 0, 1.0f);
    }
    AddLoopedReverb(events, ReverbSettings{0.85, 0.45, 0.45});
    ScaleToPeak(events, -9.0);
    mix.MixInLooped(events, 0, 1.0f);
    return mix;
}

}  // namespace sound_gen
