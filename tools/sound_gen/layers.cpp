// Rendering of tone and noise layers.
#include "tools/sound_gen/layers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sound_gen {

namespace {

// Layers are often cut before their decay reaches silence; a short fade keeps that cut click-free.
void FadeTail(Signal& s) {
    const size_t n = s.samples.size();
    // Limited to a quarter of the clip so a very short layer keeps its body. An empty clip gives
    // 0, and the loop with its division is skipped.
    const size_t fade = std::min(n / 4, static_cast<size_t>(ToSamples(0.01, s.sampleRate)));
    for (size_t i = 0; i < fade; ++i) {
        // Counts back from the end: i = 0 gives gain 0, so the last sample is exactly zero.
        s.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
    }
}

}  // namespace

double LevelShape::At(double t) const {
    const double base = curve.Empty() ? 1.0 : curve.At(t);
    // The decay multiplies the curve, so an attack ramp and an exponential tail can be combined.
    return decayTau > 0 ? base * std::exp(-t / decayTau) : base;
}

Signal RenderTone(const ToneLayer& layer, int sampleRate) {
    Signal out = Signal::Silence(layer.seconds, sampleRate);
    Oscillator osc(sampleRate, layer.wave, layer.startPhase);
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double f = layer.pitchHz.AtLog(t);
        // Depth 0.01 swings a 440 Hz pitch between 435.6 and 444.4 Hz.
        if (layer.vibratoHz > 0) f *= 1.0 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoHz * t);
        out.samples[i] = static_cast<float>(osc.Next(f) * layer.level.At(t));
    }
    FadeTail(out);
    return out;
}

Signal RenderNoise(const NoiseLayer& layer, int sampleRate) {
    Signal out = Signal::Silence(layer.seconds, sampleRate);
    Noise noise(layer.seed, layer.color);
    Svf filter;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        float x = noise.Next();
        if (layer.filter != FilterMode::None) {
            // Set again for each sample because the cutoff may sweep. With FilterMode::None the
            // cutoff curve is never read, so it may stay empty.
            filter.Set(layer.cutoffHz.AtLog(t), layer.q, sampleRate);
            const Svf::Out o = filter.Process(x);
            x = layer.filter == FilterMode::Low ? o.low : layer.filter == FilterMode::Band ? o.band : o.high;
        }
        out.samples[i] = static_cast<float>(x * layer.level.At(t));
    }
    FadeTail(out);
    return out;
}

namespace {
constexpr double kOnsetSec = 0.0008;
// exp(-7) is about 0.0009, just under -60 dB.
constexpr double kDecayLengths = 7.0;
}  // namespace

ToneLayer StruckTone(double seconds, Breakpoints pitchHz, double tau, Wave wave) {
    ToneLayer layer;
    // A long decay overrides the requested length: the sparkles below ask for 0.12 s with tau
    // 0.025 and get 0.175 s.
    layer.seconds = std::max(seconds, kDecayLengths * tau);
    layer.wave = wave;
    layer.pitchHz = std::move(pitchHz);
    layer.level.curve = {{0.0, 0.0}, {kOnsetSec, 1.0}};
    layer.level.decayTau = tau;
    return layer;
}

NoiseLayer NoiseBurst(double seconds, FilterMode filter, Breakpoints cutoffHz, double q, double tau,
                      uint64_t seed) {
    // The color is not a parameter, so a burst keeps the default white noise unless the caller
    // changes the returned layer.
    NoiseLayer layer;
    layer.seconds = std::max(seconds, kDecayLengths * tau);
    layer.filter = filter;
    layer.cutoffHz = std::move(cutoffHz);
    layer.q = q;
    layer.level.curve = {{0.0, 0.0}, {kOnsetSec, 1.0}};
    layer.level.decayTau = tau;
    layer.seed = seed;
    return layer;
}

void AddSparkles(Signal& out, uint64_t seed, int count, double fromSec, double toSec, double loHz,
                 double hiHz, float gain) {
    // Each ping takes three draws in a fixed order: position, pitch, level. Raising `count`
    // therefore keeps the earlier pings, while adding or reordering draws changes the whole
    // pattern.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double where = rng.Uniform();
        const double f = rng.Range(loHz, hiHz);
        const Signal ping = RenderTone(StruckTone(0.12, {{0.0, f}}, 0.025), out.sampleRate);
        // The position factor falls from 1.0 at the start of the span to 0.2 at its end, before
        // the random 0.6 to 1.0.
        const auto level = static_cast<float>(gain * (1.0 - 0.8 * where) * rng.Range(0.6, 1.0));
        // Only the start lies within the span; a late ping rings on past `toSec`.
        out.MixIn(ping, ToSamples(fromSec + where * (toSec - fromSec), out.sampleRate), level);
    }
}

}  // namespace sound_gen
