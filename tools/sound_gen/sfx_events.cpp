// Effects of gameplay events: the fall, a trap strike and traps breaking apart.
#include <algorithm>

#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/layers.h"
#include "tools/sound_gen/sfx.h"

namespace sound_gen {

namespace {

constexpr int kRate = kSfxRate;

// Converts seconds to the sample offset that MixIn takes as the position of a layer.
long At(double seconds) { return ToSamples(seconds, kRate); }

// Peak of a signal, for balancing layers before they are summed.
float PeakOf(const Signal& s) {
    // Starting from zero means an empty or silent signal yields 0, so a caller that divides by the
    // result needs a signal with sound in it.
    float peak = 0.0f;
    for (float x : s.samples) peak = std::max(peak, x < 0 ? -x : x);
    return peak;
}

}  // namespace

Signal DropFall() {
    ToneLayer whistle;
    whistle.seconds = 1.0;
    // The glide reaches its lowest pitch at 0.9 s, just before the level curve hits zero at 0.97
    // s, so the whole descent is heard.
    whistle.pitchHz = {{0.0, 1500.0}, {0.9, 280.0}};
    whistle.level.curve = {{0.0, 0.0}, {0.03, 1.0}, {0.7, 0.8}, {0.97, 0.0}};
    whistle.vibratoHz = 8.0;
    whistle.vibratoDepth = 0.018;
    Signal out = RenderTone(whistle, kRate);
    for (float& x : out.samples) x *= 0.5f;

    NoiseLayer whoosh;
    whoosh.seconds = 1.0;
    whoosh.color = NoiseColor::Pink;
    whoosh.filter = FilterMode::Band;
    whoosh.cutoffHz = {{0.0, 2800.0}, {1.0, 350.0}};
    whoosh.q = 1.0;
    whoosh.level.curve = {{0.0, 0.0}, {0.25, 1.0}, {0.6, 0.7}, {1.0, 0.0}};
    whoosh.seed = 61;
    out.MixIn(RenderNoise(whoosh, kRate), 0, 1.2f);
    return out;
}

Signal HitTrap() {
    // The body of the hit: its pitch drops from 300 to 110 Hz within 60 ms, which the ear takes as
    // a thump and not as a note.
    Signal out = RenderTone(StruckTone(0.4, {{0.0, 300.0}, {0.06, 110.0}}, 0.09), kRate);
    out.MixIn(RenderNoise(NoiseBurst(0.08, FilterMode::Low, {{0.0, 6000.0}, {0.05, 1500.0}}, 0.7, 0.014, 71),
                          kRate),
              0, 1.0f);
    // The zap: a buzzing saw falling fast, its pitch wobbled at an audio-rate-ish 47 Hz.
    ToneLayer zap = StruckTone(0.45, {{0.0, 1900.0}, {0.3, 180.0}}, 0.11, Wave::Saw);
    zap.vibratoHz = 47.0;
    zap.vibratoDepth = 0.22;
    out.MixIn(RenderTone(zap, kRate), At(0.005), 0.45f);
    // Saturation comes after the mixing so that thump, crack and zap are driven together and fuse
    // into one hit.
    Saturate(out, 2.0);
    return out;
}

Signal TrapExplosion() {
    Signal boom = RenderTone(StruckTone(1.5, {{0.0, 110.0}, {0.5, 40.0}}, 0.28), kRate);
    NoiseLayer rush;
    rush.seconds = 2.2;
    rush.color = NoiseColor::Pink;
    rush.filter = FilterMode::Low;
    rush.cutoffHz = {{0.0, 7000.0}, {0.15, 2500.0}, {1.4, 180.0}};
    rush.q = 0.8;
    // The curve only shapes the 2 ms attack; the fade is left to decayTau.
    rush.level.curve = {{0.0, 0.0}, {0.002, 1.0}};
    rush.level.decayTau = 0.4;
    rush.seed = 81;
    Signal out = RenderNoise(rush, kRate);
    // The noise is scaled to a peak of 1 before anything joins it, so the gains 0.8 and 0.7 below
    // are relative to a known level.
    const float rushPeak = PeakOf(out);
    for (float& x : out.samples) x /= rushPeak;
    out.MixIn(boom, 0, 0.8f);
    out.MixIn(RenderNoise(NoiseBurst(0.1, FilterMode::High, {{0.0, 1200.0}}, 0.7, 0.02, 82), kRate), 0, 0.7f);
    // Debris: small clicks thinning out as the pieces settle.
    Rng rng(83);
    for (int i = 0; i < 28; ++i) {
        // The product of two draws leans towards zero, so clicks crowd near the start. Draws of
        // 0.5 and 0.5 give 0.08 + 1.1 * 0.25 = 0.355 s. With draws up to 1 the latest start is
        // 1.18 s, which keeps the factor 1.2 - start in the gain positive.
        const double start = 0.08 + 1.1 * rng.Uniform() * rng.Uniform();
        const double f = rng.Range(1800.0, 5000.0);
        const auto gain = static_cast<float>(0.35 * (1.2 - start) * rng.Range(0.4, 1.0));
        // Adding i to the seed gives each click its own noise; a shared seed would repeat one
        // grain.
        out.MixIn(RenderNoise(NoiseBurst(0.02, FilterMode::Band, {{0.0, f}}, 4.0, 0.003, 90 + i), kRate),
                  At(start), gain);
    }
    // Saturating before the reverb keeps the tail itself undistorted.
    Saturate(out, 1.8);
    AddReverbTail(out, ReverbSettings{0.5, 0.5, 0.12}, 0.4);
    return out;
}

}  // namespace sound_gen
