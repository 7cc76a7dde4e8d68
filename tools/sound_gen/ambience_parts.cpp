// Noise beds, loop-periodic modulation, event scattering and animal calls for the ambiences.
#include "tools/sound_gen/ambience_parts.h"

#include <cmath>
#include <utility>

#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/mastering.h"

namespace sound_gen {

// Phases are fractions of a cycle, one per sine, because At adds them before multiplying by
// kTwoPi.
LoopLfo::LoopLfo(double loopSec, std::initializer_list<int> cyclesPerLoop, uint64_t seed)
    : loopSec_(loopSec), cycles_(cyclesPerLoop) {
    Rng rng(seed);
    for (size_t i = 0; i < cycles_.size(); ++i) phases_.push_back(rng.Uniform());
}

// Sines weigh 1, 1/2, 1/3 and so on in list order, and dividing by the sum of weights bounds the
// result to -1..1. For {1, 2, 3} the sum is 1.833, so the first count supplies up to 0.545 and
// dominates. A negative t works too, as whole cycles repeat. An empty list gives 0.
double LoopLfo::At(double t) const {
    double sum = 0.0;
    for (size_t i = 0; i < cycles_.size(); ++i) {
        sum += std::sin(kTwoPi * (cycles_[i] * t / loopSec_ + phases_[i])) / (1.0 + i);
    }
    double norm = 0.0;
    for (size_t i = 0; i < cycles_.size(); ++i) norm += 1.0 / (1.0 + i);
    return norm > 0 ? sum / norm : 0.0;
}

// cutoffHz and level have no default, and calling an empty std::function throws, so the caller
// must set both.
Signal RenderNoiseBed(const NoiseBed& bed, double loopSec, int sampleRate) {
    Signal out = Signal::Silence(loopSec, sampleRate);
    Rng rng(bed.seed);
    for (float& x : out.samples) x = static_cast<float>(rng.Bipolar());
    const size_t n = out.samples.size();
    size_t i = 0;
    Svf filter;
    ProcessLooped(out.samples, [&](float x) {
        const double t = static_cast<double>(i) / sampleRate;
        // Wrapping keeps t inside the loop if the callback runs for more than one pass, so a later
        // pass sees the same cutoff and level at the same sample.
        i = (i + 1) % n;
        filter.Set(bed.cutoffHz(t), bed.q, sampleRate);
        const Svf::Out o = filter.Process(x);
        const float y = bed.filter == FilterMode::Low    ? o.low
                        : bed.filter == FilterMode::High ? o.high
                                                         : o.band;
        return static_cast<float>(y * bed.level(t));
    });
    return out;
}

// The bed takes its length and rate from mix, so mix must already span the whole loop.
void MixInNoiseBed(Signal& mix, const NoiseBed& bed, double rmsDb) {
    Signal s = RenderNoiseBed(bed, mix.Seconds(), mix.sampleRate);
    ScaleToRms(s, rmsDb);
    mix.MixInLooped(s, 0, 1.0f);
}

std::vector<double> ScatterTimes(double loopSec, int count, double jitter, uint64_t seed) {
    Rng rng(seed);
    std::vector<double> times;
    const double slot = loopSec / count;
    // With 10 times in 20 s, slots are 2 s, centred on 1, 3, 5 and so on, and jitter 0.5 moves a
    // time by up to 0.5 s. A sound started in the last slot can outlast the loop, so mix it with
    // wrap-around.
    for (int i = 0; i < count; ++i) times.push_back(slot * (i + 0.5 + 0.5 * jitter * rng.Bipolar()));
    return times;
}

namespace {

// A tone with a smooth rise to full level at `peakAt` (fraction) and a fall to zero at the end.
ToneLayer Call(double seconds, Breakpoints pitch, double peakAt) {
    ToneLayer layer;
    layer.seconds = seconds;
    layer.pitchHz = std::move(pitch);
    // peakAt is a fraction but curve times are seconds: 0.2 of a 0.3 s note peaks at 0.06 s. Keep
    // it between 0 and 1 so the points stay in order.
    layer.level.curve = {{0.0, 0.0}, {peakAt * seconds, 1.0}, {seconds, 0.0}};
    return layer;
}

}  // namespace

Signal BirdTweet(uint64_t seed, int sampleRate) {
    Rng rng(seed);
    const int chirps = 3 + static_cast<int>(rng.Uniform() * 4);
    const double base = rng.Range(2800.0, 3800.0);
    const bool rising = rng.Uniform() < 0.5;
    Signal out = Signal::Silence(0.1, sampleRate);
    double at = 0.0;
    for (int i = 0; i < chirps; ++i) {
        const double d = rng.Range(0.045, 0.07);
        const double f = base * rng.Range(0.95, 1.05);
        // The factors are reciprocal, so a chirp sweeps equally far in pitch either side of f: a
        // rising one at 3000 Hz goes from 2400 to 3750.
        const double from = rising ? 0.8 * f : 1.25 * f;
        const double to = rising ? 1.25 * f : 0.8 * f;
        out.MixIn(RenderTone(Call(d, {{0.0, from}, {d, to}}, 0.3), sampleRate), ToSamples(at, sampleRate),
                  static_cast<float>(rng.Range(0.7, 1.0)));
        at += d + rng.Range(0.05, 0.08);
    }
    return out;
}

Signal BirdWarble(uint64_t seed, int sampleRate) {
    Rng rng(seed);
    const double d = rng.Range(0.5, 0.8);
    const double f = rng.Range(3000.0, 3800.0);
    ToneLayer warble = Call(d, {{0.0, f}, {d, f * rng.Range(0.85, 1.15)}}, 0.15);
    warble.vibratoHz = rng.Range(16.0, 24.0);
    warble.vibratoDepth = 0.12;
    return RenderTone(warble, sampleRate);
}

Signal BirdWhistle(uint64_t seed, int sampleRate) {
    Rng rng(seed);
    const double f = rng.Range(2300.0, 2700.0);
    Signal out = RenderTone(Call(0.3, {{0.0, f * 1.03}, {0.3, f}}, 0.2), sampleRate);
    // The second note starts 60 ms after the first ends and lies lower: for f = 2500 they fall
    // from 2575 to 2500, then from 2150 to 2075 Hz.
    out.MixIn(RenderTone(Call(0.3, {{0.0, f * 0.86}, {0.3, f * 0.83}}, 0.2), sampleRate),
              ToSamples(0.36, sampleRate), 0.9f);
    return out;
}

Signal WaterDrip(double freqHz, int sampleRate) {
    return RenderTone(StruckTone(0.25, {{0.0, freqHz}, {0.025, freqHz * 1.8}}, 0.035), sampleRate);
}

Signal CricketChirp(double freqHz, int pulses, int sampleRate) {
    constexpr double kPulse = 0.014;
    constexpr double kPeriod = 0.03;
    Signal out = Signal::Silence(kPeriod * pulses, sampleRate);
    const Signal pulse = RenderTone(Call(kPulse, {{0.0, freqHz}}, 0.5), sampleRate);
    // For a 4800 Hz cricket this octave is 9600 Hz, below the 11025 Hz limit of a 22050 Hz rate; a
    // freqHz above about 5512 would pass it.
    const Signal overtone = RenderTone(Call(kPulse, {{0.0, 2.0 * freqHz}}, 0.5), sampleRate);
    for (int k = 0; k < pulses; ++k) {
        out.MixIn(pulse, ToSamples(k * kPeriod, sampleRate), 1.0f);
        out.MixIn(overtone, ToSamples(k * kPeriod, sampleRate), 0.15f);
    }
    return out;
}

Signal FrogCroak(uint64_t seed, int sampleRate) {
    Rng rng(seed);
    const double f0 = rng.Range(110.0, 150.0);
    Signal out = Signal::Silence(0.3, sampleRate);
    for (int syllable = 0; syllable < 2; ++syllable) {
        ToneLayer buzz;
        buzz.seconds = 0.11;
        buzz.wave = Wave::Saw;
        buzz.pitchHz = {{0.0, f0 * (1.0 + 0.12 * syllable)}, {0.11, f0 * (0.92 + 0.12 * syllable)}};
        buzz.level.curve = {{0.0, 0.0}, {0.02, 1.0}, {0.09, 0.7}, {0.11, 0.0}};
        Signal s = RenderTone(buzz, sampleRate);
        // A new filter per syllable starts without ringing left from the one before.
        Svf throat;
        throat.Set(700.0, 3.0, sampleRate);
        for (size_t i = 0; i < s.samples.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            // Squaring the 0..1 wave narrows its peaks into bursts, 35 a second, so a 0.11 s
            // syllable holds just under four.
            const double pulsing = std::pow(0.5 + 0.5 * std::sin(kTwoPi * 35.0 * t), 2.0);
            s.samples[i] = static_cast<float>(throat.Process(s.samples[i]).band * pulsing);
        }
        out.MixIn(s, ToSamples(0.17 * syllable, sampleRate), 1.0f);
    }
    return out;
}

}  // namespace sound_gen
