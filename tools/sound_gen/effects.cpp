// Reverb, echo and their use on loops and one-shots.
#include "tools/sound_gen/effects.h"

#include <algorithm>
#include <cmath>

namespace sound_gen {

namespace {

// Classic comb and all-pass lengths, in samples at 44.1 kHz; mutually prime so echoes smear.
constexpr std::array<int, 8> kCombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassLengths{556, 441, 341, 225};
// Eight combs with strong feedback are summed, so the input is turned down first to keep their
// total in range.
constexpr float kInputGain = 0.015f;

size_t Scaled(int length44k, int sampleRate) {
    // A comb of 1116 samples becomes 558 at 22.05 kHz. The minimum of 8 keeps buffers from being
    // empty, since Process reads a slot unconditionally.
    return static_cast<size_t>(std::max(8L, ToSamples(length44k / 44100.0, sampleRate)));
}

}  // namespace

// A size of 0..1 maps to a feedback of 0.7..0.98. It must stay below 1, or the tail would never
// die away.
Reverb::Reverb(const ReverbSettings& settings, int sampleRate)
    : feedback_(static_cast<float>(0.7 + 0.28 * settings.size)),
      damp_(static_cast<float>(0.4 * settings.damping)),
      wet_(static_cast<float>(settings.wet * 3.0)) {
    for (size_t i = 0; i < combs_.size(); ++i) {
        combs_[i].buffer.assign(Scaled(kCombLengths[i], sampleRate), 0.0f);
    }
    for (size_t i = 0; i < allpasses_.size(); ++i) {
        allpasses_[i].buffer.assign(Scaled(kAllpassLengths[i], sampleRate), 0.0f);
    }
}

float Reverb::Process(float x) {
    const float in = x * kInputGain;
    float out = 0.0f;
    for (Comb& c : combs_) {
        // The slot is read before it is overwritten, so it holds the value from one full buffer
        // ago; the buffer length is the delay.
        const float y = c.buffer[c.pos];
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.buffer[c.pos] = in + c.store * feedback_;
        if (++c.pos == c.buffer.size()) c.pos = 0;
        out += y;
    }
    for (Allpass& a : allpasses_) {
        const float b = a.buffer[a.pos];
        // The buffer needs this stage's input, so it is filled before out is replaced.
        a.buffer[a.pos] = out + b * 0.5f;
        out = b - out;
        if (++a.pos == a.buffer.size()) a.pos = 0;
    }
    return out * wet_;
}

// Only the line's size is capped at 2 s; for longer delays, Read clamps to the end of the line.
Echo::Echo(double delaySec, double feedback, double toneHz, int sampleRate)
    : line_(static_cast<int>(ToSamples(std::min(delaySec, 2.0), sampleRate)) + 4),
      delay_(std::max(1.0, delaySec * sampleRate)),
      feedback_(std::min(feedback, 0.95)) {
    tone_.Set(toneHz, sampleRate);
}

float Echo::Process(float x) {
    const float echoed = line_.Read(delay_);
    // The low-pass sits in the feedback path, so the first echo keeps its full tone and each
    // repeat is darker.
    line_.Write(x + static_cast<float>(feedback_) * tone_.Lowpass(echoed));
    return echoed;
}

void Saturate(Signal& sound, double drive) {
    const double norm = 1.0 / std::tanh(drive);
    for (float& x : sound.samples) x = static_cast<float>(norm * std::tanh(drive * x));
}

void AddLoopedReverb(Signal& loop, const ReverbSettings& settings) {
    // The dry loop stays untouched while the copy is turned into the wet tail.
    std::vector<float> wet = loop.samples;
    Reverb reverb(settings, loop.sampleRate);
    ProcessLooped(wet, [&](float x) { return reverb.Process(x); });
    for (size_t i = 0; i < wet.size(); ++i) loop.samples[i] += wet[i];
}

void AddReverbTail(Signal& sound, const ReverbSettings& settings, double tailSec) {
    // The added silence gives the reverb time to ring out; whatever still sounds after tailSec is
    // cut.
    sound.samples.resize(sound.samples.size() + ToSamples(tailSec, sound.sampleRate), 0.0f);
    Reverb reverb(settings, sound.sampleRate);
    for (float& x : sound.samples) x += reverb.Process(x);
}

}  // namespace sound_gen
