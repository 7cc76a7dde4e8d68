// Pitched instruments: FM piano, plucked string, struck bars, bass, pad, flute and brass.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/sound_gen/instruments.h"

namespace sound_gen {

namespace {

// Each instrument here turns one NoteDef into a Signal lasting its gate plus a release time,
// filled sample by sample from the time of the sample index. The marimba and glockenspiel hand
// tables of partials to StruckBar, and the brass and tuba hand an envelope and two bend settings
// to BrassVoice; the others carry their own loop. Oscillators, filters, delay lines and noise are
// created inside the call, so one note never leaves state for the next. Decaying sounds multiply
// exponentials by the ramps below, while sustained ones take their level from AdsrAt.
double Time(size_t i, int sampleRate) { return static_cast<double>(i) / sampleRate; }

// 1 while the key is held, then a linear fall to 0 over `release` seconds.
double ReleaseRamp(double t, double gate, double release) {
    // The clamp keeps samples past the release at 0 instead of letting them turn negative. With
    // gate 0.5 and release 0.25, t = 0.6 gives 1 - 0.1 / 0.25 = 0.6.
    return t < gate ? 1.0 : std::max(0.0, 1.0 - (t - gate) / release);
}

// A short linear fade-in so no note starts with a step.
double OnsetRamp(double t, double attack) { return t < attack ? t / attack : 1.0; }

// One sine of a bar: `ratio` multiplies the note's frequency, `amp` is its starting level and
// `tau` its decay time in seconds for a 440 Hz note.
struct Partial {
    double ratio, amp, tau;
};

// Struck bar: decaying sine partials; high notes die sooner, as real bars do.
Signal StruckBar(const NoteDef& n, const std::vector<Partial>& partials, double release) {
    Signal out = Signal::Silence(n.gate + release, n.sampleRate);
    // 1 at 440 Hz and about 0.76 at 880 Hz, so the marimba's 0.45 s fundamental decays in about
    // 0.34 s one octave up.
    const double tauScale = std::pow(440.0 / n.freqHz, 0.4);
    for (const Partial& p : partials) {
        const double f = n.freqHz * p.ratio;
        // A partial above half the sample rate would fold back as a wrong pitch, so it is left out
        // a little before that. At 22050 Hz the limit is 9922.5 Hz, which drops the glockenspiel's
        // 8.93 partial for notes above about 1111 Hz.
        if (f >= 0.45 * n.sampleRate) continue;
        for (size_t i = 0; i < out.samples.size(); ++i) {
            const double t = Time(i, n.sampleRate);
            const double env = p.amp * std::exp(-t / (p.tau * tauScale)) * OnsetRamp(t, 0.0008);
            out.samples[i] += static_cast<float>(env * std::sin(kTwoPi * f * t));
        }
    }
    // Velocity and release apply to the finished sum, so all partials fade together once the key
    // is up.
    for (size_t i = 0; i < out.samples.size(); ++i) {
        out.samples[i] *=
            static_cast<float>(n.velocity * ReleaseRamp(Time(i, n.sampleRate), n.gate, release));
    }
    return out;
}

}  // namespace

Signal ElectricPiano(const NoteDef& n) {
    constexpr double kRelease = 0.3;
    Signal out = Signal::Silence(n.gate + kRelease, n.sampleRate);
    // 1.4 s at 440 Hz, about 1.14 s an octave higher.
    const double tau = 1.4 * std::pow(440.0 / n.freqHz, 0.3);
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = Time(i, n.sampleRate);
        // Modulation depth sets the brightness: at velocity 1 it starts at 2.05 and settles to
        // 0.25, so the note mellows as it rings, and softer notes start duller.
        const double index = n.velocity * (0.25 + 1.8 * std::exp(-t / 0.3));
        // The modulator runs at the note's own frequency, which places the sidebands on its
        // harmonics.
        const double mod = index * std::sin(kTwoPi * n.freqHz * t);
        // Velocity enters here and again in the output line, so this brief seventh harmonic grows
        // with the square of velocity.
        const double tine = 0.06 * n.velocity * std::exp(-t / 0.015) * std::sin(kTwoPi * 7.0 * n.freqHz * t);
        const double env = std::exp(-t / tau) * OnsetRamp(t, 0.002) * ReleaseRamp(t, n.gate, kRelease);
        out.samples[i] =
            static_cast<float>(n.velocity * env * (std::sin(kTwoPi * n.freqHz * t + mod) + tine));
    }
    return out;
}

Signal Pluck(const NoteDef& n) {
    constexpr double kRelease = 0.15;
    Signal out = Signal::Silence(n.gate + kRelease, n.sampleRate);
    // Length of one cycle in samples, kept fractional for tuning: 440 Hz at 22050 Hz needs about
    // 50.11, which a whole number would detune.
    const double period = n.sampleRate / n.freqHz;
    const int excite = static_cast<int>(period);
    DelayLine line(static_cast<int>(period) + 8);
    Noise noise(n.seed, NoiseColor::White);
    OnePole bright;
    bright.Set(1500.0 + 5000.0 * n.velocity, n.sampleRate);
    // The loop is passed freqHz times a second, so the loss per pass depends on pitch: about
    // 0.9937 at 440 Hz.
    const double loopGain = std::pow(0.001, 1.0 / (2.5 * n.freqHz));  // -60 dB in about 2.5 s
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = Time(i, n.sampleRate);
        // Noise enters for one period only; after that the sound is whatever circulates in the
        // line.
        const float in = static_cast<int>(i) < excite ? bright.Lowpass(noise.Next()) : 0.0f;
        // After the gate each pass loses a tenth, which at 440 Hz leaves about 1 % after 0.1 s.
        const double damp = t < n.gate ? loopGain : 0.9;
        // Averaging two taps centred on the period is a gentle low-pass, so high harmonics die
        // first while the pitch stays put.
        const float fed =
            static_cast<float>(damp * 0.5 * (line.Read(period - 0.5) + line.Read(period + 0.5)));
        const float y = in + fed;
        // The line receives the value before velocity and ramps; feeding those back would apply
        // them again on each pass.
        line.Write(y);
        out.samples[i] =
            static_cast<float>(y * n.velocity * OnsetRamp(t, 0.001) * ReleaseRamp(t, n.gate, kRelease));
    }
    return out;
}

Signal Marimba(const NoteDef& n) {
    Signal out = StruckBar(n, {{1.0, 1.0, 0.45}, {3.93, 0.22, 0.12}, {9.2, 0.05, 0.03}}, 0.25);
    Noise tick(n.seed, NoiseColor::White);
    Svf band;
    // Centred close to the 3.93 partial, so the mallet noise blends with the bar.
    band.Set(n.freqHz * 4.0, 1.5, n.sampleRate);
    const long tickLength = ToSamples(0.004, n.sampleRate);
    for (long i = 0; i < tickLength && i < static_cast<long>(out.samples.size()); ++i) {
        const double env = 1.0 - static_cast<double>(i) / tickLength;
        // StruckBar has already applied velocity to its own output, so the tick needs it here.
        out.samples[i] += static_cast<float>(0.15 * n.velocity * env * band.Process(tick.Next()).band);
    }
    return out;
}

Signal Glockenspiel(const NoteDef& n) {
    // The top partial decays in 0.07 s against 1.1 s for the fundamental, so a bright strike turns
    // into a nearly pure tone.
    return StruckBar(n, {{1.0, 1.0, 1.1}, {2.76, 0.3, 0.35}, {5.40, 0.12, 0.14}, {8.93, 0.05, 0.07}}, 0.5);
}

Signal Bass(const NoteDef& n) {
    const Adsr env{0.006, 0.25, 0.6, 0.07};
    Signal out = Signal::Silence(n.gate + env.release, n.sampleRate);
    Oscillator sine(n.sampleRate, Wave::Sine);
    Oscillator saw(n.sampleRate, Wave::Saw);
    Svf filter;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = Time(i, n.sampleRate);
        // The cutoff falls from 7 to 2 times the note's frequency at velocity 1, but only from 4.5
        // times at velocity 0.5.
        filter.Set(n.freqHz * (2.0 + 5.0 * n.velocity * std::exp(-t / 0.08)), 0.8, n.sampleRate);
        const float body = filter.Process(saw.Next(n.freqHz)).low;
        out.samples[i] = static_cast<float>(n.velocity * AdsrAt(env, t, n.gate) *
                                            (0.8 * sine.Next(n.freqHz) + 0.35 * body));
    }
    return out;
}

Signal Pad(const NoteDef& n) {
    const Adsr env{0.35, 1.0, 0.8, 0.6};
    Signal out = Signal::Silence(n.gate + env.release, n.sampleRate);
    // Staggered start phases keep the saws from jumping in step at the onset.
    std::array<Oscillator, 3> saws{Oscillator(n.sampleRate, Wave::Saw, 0.0),
                                   Oscillator(n.sampleRate, Wave::Saw, 0.33),
                                   Oscillator(n.sampleRate, Wave::Saw, 0.67)};
    // At 440 Hz each outer saw is about 1.8 Hz off the middle one, heard as slow beating.
    constexpr std::array<double, 3> kDetune{1.0, 1.0041, 0.9959};  // about +-7 cents
    Svf filter;
    // Four times the pitch up to 350 Hz, then fixed at 1400 Hz so high notes stay soft.
    filter.Set(std::min(1400.0, n.freqHz * 4.0), 0.6, n.sampleRate);
    for (size_t i = 0; i < out.samples.size(); ++i) {
        double x = 0;
        for (size_t k = 0; k < saws.size(); ++k) x += saws[k].Next(n.freqHz * kDetune[k]);
        const double t = Time(i, n.sampleRate);
        out.samples[i] = static_cast<float>(0.33 * n.velocity * AdsrAt(env, t, n.gate) *
                                            filter.Process(static_cast<float>(x)).low);
    }
    return out;
}

Signal Flute(const NoteDef& n) {
    const Adsr env{0.04, 0.3, 0.8, 0.12};
    Signal out = Signal::Silence(n.gate + env.release, n.sampleRate);
    Noise breath(n.seed, NoiseColor::White);
    Svf breathBand;
    breathBand.Set(n.freqHz * 2.0, 2.0, n.sampleRate);
    double phase = 0;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = Time(i, n.sampleRate);
        // Vibrato waits 0.15 s, then grows to its full 0.6 % at 0.35 s.
        const double vibrato =
            1.0 + 0.006 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2)) * std::sin(kTwoPi * 5.0 * t);
        // Phase is accumulated because the frequency moves; multiplying a changing frequency by t
        // would add pitch errors that grow with time.
        phase += n.freqHz * vibrato / n.sampleRate;
        const double tone = std::sin(kTwoPi * phase) + 0.22 * std::sin(2 * kTwoPi * phase) +
                            0.07 * std::sin(3 * kTwoPi * phase);
        // Breath noise starts at 0.34 and drops to 0.04 within a few 30 ms time constants.
        const double chiff = 0.04 + 0.3 * std::exp(-t / 0.03);
        const double air = chiff * breathBand.Process(breath.Next()).band;
        out.samples[i] = static_cast<float>(n.velocity * AdsrAt(env, t, n.gate) * (tone + air));
    }
    return out;
}

namespace {

// Saw through a low-pass that opens on the attack: the blat of a brass note. `brightness`
// scales how far the filter opens, `sag` bends the pitch down after the gate closes (semitones).
Signal BrassVoice(const NoteDef& n, const Adsr& env, double brightness, double sag) {
    Signal out = Signal::Silence(n.gate + env.release, n.sampleRate);
    Oscillator saw(n.sampleRate, Wave::Saw);
    Svf filter;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = Time(i, n.sampleRate);
        const double level = AdsrAt(env, t, n.gate);
        // The note begins 0.3 semitones flat and slides up to pitch.
        const double scoop = -0.3 * std::exp(-t / 0.025);
        // Reaches the full sag as the release ends: the tuba, with sag 2 and release 0.25, is one
        // semitone down 0.125 s after the gate.
        const double fall = t > n.gate ? -sag * (t - n.gate) / env.release : 0.0;
        const double vibrato =
            0.004 * std::min(1.0, std::max(0.0, (t - 0.2) / 0.2)) * std::sin(kTwoPi * 5.5 * t);
        const double f = n.freqHz * std::pow(2.0, (scoop + fall) / 12.0) * (1.0 + vibrato);
        // The envelope level drives cutoff as well as loudness, so louder is also brighter. At
        // full level and velocity the cutoff is 7.2 times the pitch for Brass and 3.7 for Tuba.
        filter.Set(f * (1.2 + brightness * level * n.velocity), 0.9, n.sampleRate);
        out.samples[i] = static_cast<float>(0.6 * n.velocity * level * filter.Process(saw.Next(f)).low);
    }
    return out;
}

}  // namespace

Signal Brass(const NoteDef& n) { return BrassVoice(n, Adsr{0.02, 0.2, 0.75, 0.12}, 6.0, 0.0); }

Signal Tuba(const NoteDef& n) { return BrassVoice(n, Adsr{0.03, 0.3, 0.7, 0.25}, 2.5, 2.0); }

}  // namespace sound_gen
