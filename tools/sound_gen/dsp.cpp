// Oscillators, filters, curves and noise of the sound generator.
#include "tools/sound_gen/dsp.h"

#include <algorithm>
#include <cmath>

namespace sound_gen {

Signal Signal::Silence(double seconds, int sampleRate) {
    Signal s;
    s.sampleRate = sampleRate;
    // A negative length is clamped to zero before the cast; as a size_t it would otherwise become
    // an enormous allocation.
    s.samples.assign(static_cast<size_t>(std::max(0L, ToSamples(seconds, sampleRate))), 0.0f);
    return s;
}

double Signal::Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }

void Signal::MixIn(const Signal& other, long offset, float gain) {
    // With a negative offset the part before sample 0 is dropped: offset -100 and 300 samples give
    // start 0 and end 200, reading the other signal from its sample 100.
    const long start = std::max(0L, offset);
    const long end = offset + static_cast<long>(other.samples.size());
    if (end > static_cast<long>(samples.size())) samples.resize(static_cast<size_t>(end), 0.0f);
    for (long i = start; i < end; ++i) samples[i] += gain * other.samples[i - offset];
}

void Signal::MixInLooped(const Signal& other, long offset, float gain) {
    const long n = static_cast<long>(samples.size());
    if (n == 0) return;
    // The % operator keeps the sign of a negative offset, so n is added and the remainder taken
    // again: offset -3 in a loop of 10 becomes 7.
    long pos = ((offset % n) + n) % n;
    for (float x : other.samples) {
        samples[pos] += gain * x;
        // The position wraps as often as needed, so a signal longer than the loop folds over
        // itself several times.
        if (++pos == n) pos = 0;
    }
}

Rng::Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Zero is the one state xorshift can never leave, so it is replaced. The discarded draws then
    // mix the bits before the first value is used.
    if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 4; ++i) Next();
}

uint64_t Rng::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
// never rounds up to 1.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
double Rng::Bipolar() { return 2.0 * Uniform() - 1.0; }

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
// The floor meets the formula, since a gain of 1e-10 is exactly -200 dB, and it keeps zero and
// negative gains away from the logarithm.
double GainToDb(double gain) { return gain > 1e-10 ? 20.0 * std::log10(gain) : -200.0; }
long ToSamples(double seconds, int sampleRate) { return std::lround(seconds * sampleRate); }

// Points must be given in rising time order; nothing sorts them, and the segment search relies on
// it.
Breakpoints::Breakpoints(std::initializer_list<std::pair<double, double>> points) : points_(points) {}

namespace {

// Index of the segment holding t and the fraction into it; false when t lies outside the points.
bool Locate(const std::vector<std::pair<double, double>>& p, double t, size_t& i, double& frac) {
    // Rejecting times at or beyond the last point also guarantees that the search below stops
    // inside the array.
    if (p.size() < 2 || t <= p.front().first || t >= p.back().first) return false;
    i = 1;
    while (p[i].first < t) ++i;
    const double span = p[i].first - p[i - 1].first;
    frac = span > 0 ? (t - p[i - 1].first) / span : 1.0;
    return true;
}

double EdgeValue(const std::vector<std::pair<double, double>>& p, double t) {
    if (p.empty()) return 0.0;
    return t <= p.front().first ? p.front().second : p.back().second;
}

}  // namespace

double Breakpoints::At(double t) const {
    size_t i;
    double f;
    if (!Locate(points_, t, i, f)) return EdgeValue(points_, t);
    return points_[i - 1].second + f * (points_[i].second - points_[i - 1].second);
}

double Breakpoints::AtLog(double t) const {
    size_t i;
    double f;
    if (!Locate(points_, t, i, f)) return EdgeValue(points_, t);
    // Equal steps in time give equal ratios: halfway from 100 to 400 this returns 200, where At
    // would return 250.
    return points_[i - 1].second * std::pow(points_[i].second / points_[i - 1].second, f);
}


double AdsrAt(const Adsr& env, double t, double gate) {
    // Level while the key is down. Decay is a time constant rather than a duration: with the
    // default settings, 0.2 s after the attack the level is 0.7 + 0.3 * 0.37, about 0.81. An
    // attack of zero skips the division.
    auto held = [&](double u) {
        if (u < env.attack) return u / env.attack;
        const double d = u - env.attack;
        return env.sustain + (1.0 - env.sustain) * std::exp(-d / std::max(1e-4, env.decay));
    };
    if (t < 0) return 0.0;
    if (t < gate) return held(t);
    const double r = t - gate;
    // Release fades from the level reached when the gate closed, so a note let go during its
    // attack does not jump. A release of zero returns 0 before the division.
    return r >= env.release ? 0.0 : held(gate) * (1.0 - r / env.release);
}

namespace {

// Smooths the step of a naive saw or square at phase wrap; dt is the phase step per sample.
double PolyBlep(double t, double dt) {
    // Runs from 0 up to 1 just before the wrap and from -1 back to 0 just after it. Subtracted
    // from the saw, it brings both sides of the jump to zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(int sampleRate, Wave wave, double startPhase)
    : sampleRate_(sampleRate), wave_(wave), phase_(startPhase - std::floor(startPhase)) {}

float Oscillator::Next(double freqHz, double width) {
    // Capping the step at half a cycle keeps the two PolyBlep zones from overlapping and lets one
    // subtraction wrap the phase below.
    const double dt = std::min(0.5, std::abs(freqHz) / sampleRate_);
    const double p = phase_;
    double out = 0.0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(kTwoPi * p);
            break;
        case Wave::Triangle:
            out = 1.0 - 4.0 * std::abs(p - 0.5);
            break;
        case Wave::Saw:
            out = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Wave::Square: {
            // Shifts the phase so that q wraps to 0 where the square falls, at p == width. The
            // rising edge at p == 0 and the falling edge then get corrections of opposite sign.
            double q = p + (1.0 - width);
            q -= std::floor(q);
            out = (p < width ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(q, dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(out);
}

void Svf::Set(double cutoffHz, double q, int sampleRate) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops just
    // short of it. Only coefficients change here; the integrator state carries on, which is what
    // allows a sweep.
    const double f = std::clamp(cutoffHz, 10.0, 0.49 * sampleRate);
    const double g = std::tan(kPi * f / sampleRate);
    k_ = 1.0 / std::max(0.1, q);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::Process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

void OnePole::Set(double cutoffHz, int sampleRate) {
    coeff_ = 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate);
}

float OnePole::Lowpass(float x) {
    state_ += coeff_ * (x - state_);
    return static_cast<float>(state_);
}

// Advances the same state as Lowpass, so call just one of the two per sample on an instance.
float OnePole::Highpass(float x) { return x - Lowpass(x); }

Noise::Noise(uint64_t seed, NoiseColor color) : rng_(seed), color_(color) {}

float Noise::Next() {
    const double white = rng_.Bipolar();
    switch (color_) {
        case NoiseColor::White:
            return static_cast<float>(white);
        case NoiseColor::Pink:
            // Three leaky integrators approximate a -3 dB/octave slope.
            b0_ = 0.99765 * b0_ + white * 0.0990460;
            b1_ = 0.96300 * b1_ + white * 0.2965164;
            b2_ = 0.57000 * b2_ + white * 1.0526913;
            return static_cast<float>(0.25 * (b0_ + b1_ + b2_ + white * 0.1848));
        case NoiseColor::Brown:
            // The division makes the integrator leak; without it the sum would wander off. White
            // input within -1..1 keeps b0_ in that range too, usually far smaller, hence the gain
            // of 3.5.
            b0_ = (b0_ + 0.02 * white) / 1.02;
            return static_cast<float>(3.5 * b0_);
    }
    return 0.0f;
}

// The two extra slots leave room for the older neighbour that Read interpolates with, even at the
// longest delay.
DelayLine::DelayLine(int maxSamples) : buffer_(static_cast<size_t>(maxSamples) + 2, 0.0f) {}

float DelayLine::Read(double delay) const {
    const int n = static_cast<int>(buffer_.size());
    const double d = std::clamp(delay, 1.0, static_cast<double>(n - 2));
    // The whole part picks a sample and the fraction blends in the next older one: a delay of 2.25
    // takes 0.75 of the sample two back and 0.25 of the one three back.
    const int whole = static_cast<int>(d);
    const double frac = d - whole;
    const float a = buffer_[(pos_ - whole + n) % n];
    const float b = buffer_[(pos_ - whole - 1 + 2 * n) % n];
    return static_cast<float>(a + frac * (b - a));
}

void DelayLine::Write(float x) {
    // Moves before storing, so pos_ always points at the newest sample, which Read counts back
    // from.
    pos_ = (pos_ + 1) % static_cast<int>(buffer_.size());
    buffer_[pos_] = x;
}

}  // namespace sound_gen
