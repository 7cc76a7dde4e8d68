// Building blocks of the sound generator: the mono signal type, a seeded random source,
// breakpoint curves, envelopes, oscillators, filters, noise colours and a delay line. Everything is
// deterministic and takes the sample rate explicitly.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace sound_gen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

/// A mono signal, samples in -1..1 at `sampleRate` Hz.
struct Signal {
    std::vector<float> samples;
    int sampleRate = 44100;

    /// An all-zero signal of `seconds` length.
    static Signal Silence(double seconds, int sampleRate);
    /// Length in seconds.
    double Seconds() const;
    /// Adds `other` scaled by `gain` from sample `offset` on; grows this signal when needed.
    void MixIn(const Signal& other, long offset, float gain = 1.0f);
    /// Adds `other` from `offset`, wrapping what runs past the end (or starts before 0) around,
    /// so note tails carry over the seam of a loop. The length never changes.
    void MixInLooped(const Signal& other, long offset, float gain = 1.0f);
};

/// Deterministic random source (xorshift64*): the same seed always gives the same stream,
/// independent of the standard library's distributions.
class Rng {
public:
    explicit Rng(uint64_t seed);
    /// The next 64 random bits.
    uint64_t Next();
    /// Uniform in [0, 1).
    double Uniform();
    /// Uniform in [lo, hi).
    double Range(double lo, double hi);
    /// Uniform in [-1, 1).
    double Bipolar();

private:
    uint64_t state_;
};

/// MIDI note number to Hz (69 = A4 = 440 Hz).
double MidiToHz(double midi);
double DbToGain(double db);
/// Decibels of a linear gain; very small gains read as -200 dB.
double GainToDb(double gain);
/// Sample index of a time in seconds, rounded.
long ToSamples(double seconds, int sampleRate);

/// A curve through (time s, value) points, held flat outside them.
class Breakpoints {
public:
    Breakpoints() = default;
    Breakpoints(std::initializer_list<std::pair<double, double>> points);
    /// Linear interpolation.
    double At(double t) const;
    /// Interpolation in the log domain, for pitch and cutoff sweeps; every value must be > 0.
    double AtLog(double t) const;
    /// True when no point was given; callers then use their own default.
    bool Empty() const { return points_.empty(); }

private:
    std::vector<std::pair<double, double>> points_;
};

/// Attack (linear), decay (exponential toward sustain) and release once the gate closes, seconds.
struct Adsr {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.7;
    double release = 0.1;
};
/// Level of `env` at `t` seconds after the note starts, for a gate held `gate` seconds.
double AdsrAt(const Adsr& env, double t, double gate);

enum class Wave { Sine, Triangle, Saw, Square };

/// Phase-accumulating oscillator; the saw and square are band-limited (polyBLEP).
class Oscillator {
public:
    Oscillator(int sampleRate, Wave wave, double startPhase = 0.0);
    /// Next sample at `freqHz`; `width` is the square's duty cycle.
    float Next(double freqHz, double width = 0.5);

private:
    int sampleRate_;
    Wave wave_;
    double phase_;
};

/// State-variable filter (trapezoidal form): stays stable while its cutoff is swept every sample.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    /// `cutoffHz` is clamped below Nyquist; `q` above 0.1.
    void Set(double cutoffHz, double q, int sampleRate);
    /// Filters one sample; the band output peaks at `q` times the input at the cutoff.
    Out Process(float x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
};

/// One-pole smoothing low-pass; `Highpass` returns the input minus the low-passed part.
class OnePole {
public:
    void Set(double cutoffHz, int sampleRate);
    float Lowpass(float x);
    float Highpass(float x);

private:
    double coeff_ = 0, state_ = 0;
};

enum class NoiseColor { White, Pink, Brown };

/// Noise of a given colour from a seeded stream, roughly within -1..1.
class Noise {
public:
    Noise(uint64_t seed, NoiseColor color);
    float Next();

private:
    Rng rng_;
    NoiseColor color_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

/// Fixed-size circular delay with fractional (linear) reads.
class DelayLine {
public:
    explicit DelayLine(int maxSamples);
    /// The sample written `delay` samples ago; 1 <= delay <= maxSamples.
    float Read(double delay) const;
    void Write(float x);

private:
    std::vector<float> buffer_;
    int pos_ = 0;
};

}  // namespace sound_gen
