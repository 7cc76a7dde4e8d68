// The three level ambience recipes. Layers are balanced by RMS or peak before mixing; every
// repeating event is placed with wrap-around so the loop has no seam.
#include "tools/sound_gen/ambience.h"

#include <algorithm>
#include <cmath>

#include "tools/sound_gen/ambience_parts.h"
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/mastering.h"

namespace sound_gen {

namespace {

using namespace ambience_units;

// Scaling follows the render, so a bed's level function sets just how loudness moves over time;
// multiplying it by a constant changes nothing, and rmsDb alone decides the balance.
Signal Bed(const NoiseBed& bed, double rmsDb) {
    Signal s = RenderNoiseBed(bed, kLoop, kRate);
    ScaleToRms(s, rmsDb);
    return s;
}

void Add(Signal& mix, const Signal& layer) { mix.MixInLooped(layer, 0, 1.0f); }

}  // namespace

// The lambdas keep references to the local modulators, so a bed has to be rendered before this
// function returns; Bed does that at once.
Signal AmbienceOutdoor() {
    const LoopLfo gusts(kLoop, {1, 2, 3, 5}, 301);
    const LoopLfo sweep(kLoop, {2, 3, 7}, 302);
    const LoopLfo flutter(kLoop, {37, 53, 71, 97, 131}, 303);

    NoiseBed wind;
    wind.q = 0.9;
    // The exponents are in octaves and add up to 1.3 at most, so the band stays between about 171
    // and 1034 Hz.
    wind.cutoffHz = [&](double t) { return 420.0 * std::pow(2.0, 0.9 * sweep.At(t) + 0.4 * gusts.At(t)); };
    wind.level = [&](double t) { return 0.65 + 0.35 * gusts.At(t); };
    wind.seed = 304;
    NoiseBed body;
    body.filter = FilterMode::Low;
    body.cutoffHz = [](double) { return 180.0; };
    body.level = [&](double t) { return 0.7 + 0.3 * gusts.At(t); };
    body.seed = 305;
    NoiseBed leaves;
    leaves.filter = FilterMode::High;
    leaves.cutoffHz = [](double) { return 3200.0; };
    leaves.level = [&](double t) {
        // The clamp must come before the squaring: at gusts = -1 the sum is -0.7, and its square,
        // 0.49, would bring the leaves back in the deepest lull.
        const double g = std::max(0.0, 0.3 + gusts.At(t));
        return g * g * (0.6 + 0.4 * flutter.At(t));
    };
    leaves.seed = 306;

    Signal mix = Bed(wind, -20.0);
    Add(mix, Bed(body, -26.0));
    Add(mix, Bed(leaves, -37.0));

    Signal birds = Signal::Silence(kLoop, kRate);
    const std::vector<double> times = ScatterTimes(kLoop, 12, 0.7, 307);
    for (size_t i = 0; i < times.size(); ++i) {
        const uint64_t seed = 310 + i;
        const Signal call = i % 3 == 0   ? BirdTweet(seed, kRate)
                            : i % 3 == 1 ? BirdWhistle(seed, kRate)
                                         : BirdWarble(seed, kRate);
        // Gains step through 0.5, 0.75, 1.0, 0.625, 0.875 and repeat after five calls, the kind of
        // bird after three, so no pairing returns within the twelve calls.
        birds.MixInLooped(call, At(times[i]), static_cast<float>(0.5 + 0.5 * ((i * 7) % 5) / 4.0));
    }
    // Reverb goes in before the scaling so that the -7 dB peak includes its tail.
    AddLoopedReverb(birds, ReverbSettings{0.7, 0.5, 0.35});
    ScaleToPeak(birds, -7.0);
    Add(mix, birds);
    return mix;
}

Signal AmbienceCave() {
    const LoopLfo drift(kLoop, {1, 2, 3}, 401);
    const LoopLfo air(kLoop, {2, 5, 9}, 402);

    NoiseBed rumble;
    rumble.filter = FilterMode::Low;
    rumble.cutoffHz = [&](double t) { return 110.0 * (1.0 + 0.2 * drift.At(t)); };
    rumble.level = [&](double t) { return 0.8 + 0.2 * drift.At(t); };
    rumble.seed = 403;
    NoiseBed hollowLow;
    hollowLow.q = 6.0;
    hollowLow.cutoffHz = [&](double t) { return 260.0 * (1.0 + 0.04 * air.At(t)); };
    hollowLow.level = [&](double t) { return 0.6 + 0.4 * air.At(t); };
    hollowLow.seed = 404;
    // The copy keeps the band filter. The minus signs below run it against hollowLow: when air
    // rises, that one swells and climbs while this one fades and sinks.
    NoiseBed hollowHigh = hollowLow;
    hollowHigh.q = 8.0;
    hollowHigh.cutoffHz = [&](double t) { return 640.0 * (1.0 - 0.05 * air.At(t)); };
    hollowHigh.level = [&](double t) { return 0.6 - 0.4 * air.At(t); };
    hollowHigh.seed = 405;

    Signal mix = Bed(rumble, -19.0);
    Add(mix, Bed(hollowLow, -28.0));
    Add(mix, Bed(hollowHigh, -33.0));

    // Drips fall at a few spots, so the same few pitches come back, as in a real cave.
    constexpr double kSpots[] = {1250.0, 1650.0, 980.0, 2100.0};
    Signal drips = Signal::Silence(kLoop, kRate);
    Rng rng(406);
    const std::vector<double> times = ScatterTimes(kLoop, 16, 0.8, 407);
    for (size_t i = 0; i < times.size(); ++i) {
        const double f = kSpots[rng.Next() % 4] * rng.Range(0.97, 1.03);
        drips.MixInLooped(WaterDrip(f, kRate), At(times[i]), static_cast<float>(rng.Range(0.4, 1.0)));
    }
    // The echo runs on a copy, so its output can go back in at half strength over the unchanged
    // drips.
    std::vector<float> echoes = drips.samples;
    Echo slap(0.23, 0.35, 2500.0, kRate);
    ProcessLooped(echoes, [&](float x) { return slap.Process(x); });
    for (size_t i = 0; i < echoes.size(); ++i) drips.samples[i] += 0.5f * echoes[i];
    AddLoopedReverb(drips, ReverbSettings{0.85, 0.4, 0.3});
    ScaleToPeak(drips, -6.0);
    Add(mix, drips);
    return mix;
}

Signal AmbienceNight() {
    const LoopLfo breath(kLoop, {1, 2, 4}, 501);

    NoiseBed breeze;
    breeze.filter = FilterMode::Low;
    breeze.cutoffHz = [&](double t) { return 380.0 * std::pow(2.0, 0.5 * breath.At(t)); };
    breeze.level = [&](double t) { return 0.6 + 0.4 * breath.At(t); };
    breeze.seed = 502;
    Signal mix = Bed(breeze, -27.0);

    // Each cricket chirps on its own steady beat; the beats divide the loop evenly so the pattern
    // runs on across the seam.
    struct Cricket {
        double freqHz;
        int pulses;
        int chirpsPerLoop;
        // Peak level of this cricket's whole track, set once its chirps are mixed.
        double gainDb;
    };
    constexpr Cricket kCrickets[] = {{4400.0, 3, 36, -14.0}, {3950.0, 4, 25, -19.0}, {4800.0, 2, 44, -24.0}};
    // One generator serves the crickets in turn, so changing one's chirpsPerLoop also shifts the
    // random values of those after it.
    Rng rng(503);
    for (const Cricket& c : kCrickets) {
        Signal chorus = Signal::Silence(kLoop, kRate);
        const Signal chirp = CricketChirp(c.freqHz, c.pulses, kRate);
        const double offset = rng.Range(0.0, kLoop / c.chirpsPerLoop);
        for (int k = 0; k < c.chirpsPerLoop; ++k) {
            // With 36 chirps the beat is 20 / 36 = 0.556 s: the last falls 19.444 s after the
            // offset, one beat before the next pass's first. The wobble of up to 10 ms is added to
            // the even grid, so it does not build up.
            const double at = offset + k * kLoop / c.chirpsPerLoop + 0.01 * rng.Bipolar();
            chorus.MixInLooped(chirp, At(at), static_cast<float>(rng.Range(0.75, 1.0)));
        }
        ScaleToPeak(chorus, c.gainDb);
        Add(mix, chorus);
    }

    Signal frogs = Signal::Silence(kLoop, kRate);
    // Slots are 5 s and a croak moves at most 1.5 s from the middle of its slot, so starts stay at
    // least 2 s apart, also across the seam.
    const std::vector<double> times = ScatterTimes(kLoop, 4, 0.6, 504);
    for (size_t i = 0; i < times.size(); ++i)
        frogs.MixInLooped(FrogCroak(510 + i, kRate), At(times[i]), 1.0f);
    AddLoopedReverb(frogs, ReverbSettings{0.7, 0.6, 0.4});
    ScaleToPeak(frogs, -11.0);
    Add(mix, frogs);
    return mix;
}

}  // namespace sound_gen
