// Level and edge treatment: DC removal, fades, peak and RMS targets, a circular limiter.
#include "tools/sound_gen/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/sound_gen/effects.h"

namespace sound_gen {

namespace {

constexpr double kRumbleHz = 18.0;

double Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

double Rms(const std::vector<float>& s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / s.size());
}

void Scale(std::vector<float>& s, double gain) {
    for (float& x : s) x = static_cast<float>(x * gain);
}

void SubtractMean(std::vector<float>& s) {
    if (s.empty()) return;
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / s.size();
    for (float& x : s) x = static_cast<float>(x - mean);
}

// Raised-cosine fades, in samples; the very first and last samples land on zero.
void FadeEdges(std::vector<float>& s, long fadeIn, long fadeOut) {
    const long n = static_cast<long>(s.size());
    fadeIn = std::min(fadeIn, n / 2);
    fadeOut = std::min(fadeOut, n / 2);
    for (long i = 0; i < fadeIn; ++i) s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
    for (long i = 0; i < fadeOut; ++i) {
        s[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeOut));
    }
}

// Drops the tail once it stays 60 dB under the peak.
void TrimSilentTail(std::vector<float>& s, int sampleRate) {
    const double floor = Peak(s) * DbToGain(-60.0);
    size_t last = s.size();
    while (last > 0 && std::abs(s[last - 1]) < floor) --last;
    s.resize(std::min(s.size(), last + ToSamples(0.01, sampleRate)));
}

// Gain per sample that keeps |x| under the ceiling, taken as the minimum over +-window and then
// averaged over a window half as wide: the average of minima never exceeds the needed gain, so the
// ceiling holds without overshoot and the gain moves smoothly. Indices wrap around the loop.
std::vector<float> LimiterGain(const std::vector<float>& s, double ceiling, long window) {
    const long n = static_cast<long>(s.size());
    std::vector<float> need(s.size());
    for (long i = 0; i < n; ++i) {
        const double a = std::abs(s[i]);
        need[i] = static_cast<float>(a > ceiling ? ceiling / a : 1.0);
    }
    std::vector<float> minimum(s.size(), 1.0f);
    for (long i = 0; i < n; ++i) {
        if (need[i] >= 1.0f) continue;
        for (long d = -window; d <= window; ++d) {
            float& m = minimum[((i + d) % n + n) % n];
            m = std::min(m, need[i]);
        }
    }
    const long half = window / 2;
    std::vector<float> gain(s.size());
    double sum = 0.0;
    for (long d = -half; d <= half; ++d) sum += minimum[((d % n) + n) % n];
    for (long i = 0; i < n; ++i) {
        gain[i] = static_cast<float>(sum / (2 * half + 1));
        sum += minimum[(i + half + 1) % n] - minimum[((i - half) % n + n) % n];
    }
    return gain;
}

}  // namespace

Levels Measure(const Signal& signal) {
    Levels l;
    l.seconds = signal.Seconds();
    l.peakDb = GainToDb(Peak(signal.samples));
    l.rmsDb = GainToDb(Rms(signal.samples));
    if (!signal.samples.empty()) {
        l.dc = std::accumulate(signal.samples.begin(), signal.samples.end(), 0.0) / signal.samples.size();
    }
    return l;
}

void ScaleToRms(Signal& signal, double rmsDb) {
    const double rms = Rms(signal.samples);
    if (rms > 0) Scale(signal.samples, DbToGain(rmsDb) / rms);
}

void ScaleToPeak(Signal& signal, double peakDb) {
    const double peak = Peak(signal.samples);
    if (peak > 0) Scale(signal.samples, DbToGain(peakDb) / peak);
}

void MasterOneShot(Signal& sound, double peakDb) {
    OnePole rumble;
    rumble.Set(kRumbleHz, sound.sampleRate);
    for (float& x : sound.samples) x = rumble.Highpass(x);
    TrimSilentTail(sound.samples, sound.sampleRate);
    SubtractMean(sound.samples);
    FadeEdges(sound.samples, ToSamples(0.001, sound.sampleRate), ToSamples(0.02, sound.sampleRate));
    ScaleToPeak(sound, peakDb);
}

void MasterLoop(Signal& loop, double rmsDb, double ceilingDb) {
    OnePole rumble;
    rumble.Set(kRumbleHz, loop.sampleRate);
    ProcessLooped(loop.samples, [&](float x) { return rumble.Highpass(x); });
    SubtractMean(loop.samples);
    const double ceiling = DbToGain(ceilingDb);
    const long window = ToSamples(0.004, loop.sampleRate);
    // Limiting lowers the RMS a little, so bring it back and limit again until both hold.
    for (int pass = 0; pass < 6; ++pass) {
        const double rms = Rms(loop.samples);
        if (rms <= 0) return;
        Scale(loop.samples, DbToGain(rmsDb) / rms);
        if (Peak(loop.samples) <= ceiling) return;
        const std::vector<float> gain = LimiterGain(loop.samples, ceiling * 0.98, window);
        for (size_t i = 0; i < gain.size(); ++i) loop.samples[i] *= gain[i];
    }
    const double peak = Peak(loop.samples);
    if (peak > ceiling) Scale(loop.samples, ceiling / peak);
}

}  // namespace sound_gen
