// Glottal source, aspiration and the parallel formant bank of the cartoon voice.
#include "tools/sound_gen/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound_gen {

namespace {

// Bandwidths of the five formants, Hz; wide, as in a shout.
constexpr std::array<double, 5> kBandwidths{170, 190, 260, 320, 400};
// Peak level of each formant in the parallel bank. A shout keeps its upper formants strong;
// the signs alternate so neighbouring bands do not cancel between their peaks.
constexpr std::array<double, 5> kFormantGains{1.0, -0.7, 0.32, -0.16, 0.08};

Vowel VowelAt(const std::vector<VowelKey>& keys, double t) {
    if (t <= keys.front().time) return keys.front().vowel;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            const double f = (t - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
            const Vowel& a = keys[i - 1].vowel;
            const Vowel& b = keys[i].vowel;
            auto mix = [f](double x, double y) { return x + f * (y - x); };
            return {mix(a.f1, b.f1), mix(a.f2, b.f2), mix(a.f3, b.f3), mix(a.f4, b.f4), mix(a.f5, b.f5)};
        }
    }
    return keys.back().vowel;
}

// Rosenberg glottal flow over one period, phase 0..1: smooth opening, quicker closing, closed rest.
double GlottalFlow(double phase, double openQuotient) {
    const double rise = 0.7 * openQuotient;
    if (phase < rise) return 0.5 - 0.5 * std::cos(kPi * phase / rise);
    if (phase < openQuotient) return std::cos(0.5 * kPi * (phase - rise) / (openQuotient - rise));
    return 0.0;
}

}  // namespace

Signal SynthesizeVoice(const VoiceDef& spec, int sampleRate) {
    Signal out = Signal::Silence(spec.seconds, sampleRate);
    Rng rng(spec.seed);
    Noise aspiration(spec.seed + 101, NoiseColor::White);
    std::array<Svf, 5> formants;
    double phase = 0.0;
    double periodJitter = 0.0;
    double previousFlow = 0.0;
    Svf airBand;
    airBand.Set(5000.0, 0.8, sampleRate);
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double vibrato = 1.0 + spec.vibratoDepth * std::sin(kTwoPi * spec.vibratoHz * t);
        const double f0 = spec.pitchHz.AtLog(t) * vibrato * (1.0 + periodJitter);
        phase += f0 / sampleRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            periodJitter = spec.jitter * rng.Bipolar();
        }
        const double flow = GlottalFlow(phase, spec.openQuotient);
        // The lips radiate the flow's derivative; noise rides on the open phase like real breath.
        const double source =
            (flow - previousFlow) * sampleRate / (kPi * f0) + spec.breath * (0.4 + flow) * aspiration.Next();
        previousFlow = flow;

        const Vowel v = VowelAt(spec.vowels, t);
        const std::array<double, 5> centres{v.f1, v.f2, v.f3, v.f4, v.f5};
        double x = 0.0;
        for (size_t k = 0; k < formants.size(); ++k) {
            const double f = centres[k] * spec.formantShift;
            const double q = f / kBandwidths[k];
            formants[k].Set(f, q, sampleRate);
            x += kFormantGains[k] * formants[k].Process(static_cast<float>(source)).band / q;
        }
        // A little of the source itself above the formants gives the yelp its rasp.
        x += spec.air * airBand.Process(static_cast<float>(source)).band;
        out.samples[i] = static_cast<float>(x * std::clamp(spec.loudness.At(t), 0.0, 1.0));
    }
    return out;
}

}  // namespace sound_gen
