// Short musical jingles: the win fanfare, the sad trombone, and the level ending stingers.
#include <algorithm>
#include <cmath>

#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/instruments.h"
#include "tools/sound_gen/layers.h"
#include "tools/sound_gen/sequencer.h"
#include "tools/sound_gen/sfx.h"

namespace sound_gen {

namespace {

constexpr int kRate = kSfxRate;

struct TimedNote {
    double midi, start, gate;
};

}  // namespace

Signal WinFanfare() {
    Signal out = Signal::Silence(1.9, kRate);
    // A quick pickup up the C major chord, a bounce, then the top C held over the full chord.
    const TimedNote melody[] = {{67, 0.0, 0.09},  {72, 0.11, 0.09}, {76, 0.22, 0.09}, {79, 0.33, 0.2},
                                {76, 0.56, 0.09}, {79, 0.67, 0.09}, {84, 0.8, 0.8}};
    for (const TimedNote& n : melody) {
        PlayNote(out, Brass, n.midi, n.start, n.gate, 0.9f, 0.5f);
        PlayNote(out, Glockenspiel, n.midi + 12, n.start, n.gate, 0.7f, 0.22f);
    }
    for (double midi : {60.0, 64.0, 67.0, 72.0}) PlayNote(out, Brass, midi, 0.8, 0.8, 0.7f, 0.22f);
    PlayNote(out, Tuba, 48, 0.8, 0.8, 0.9f, 0.5f);
    PlayNote(out, Snare, 60, 0.33, 0.1, 0.6f, 0.12f, 121);
    PlayNote(out, Snare, 60, 0.67, 0.1, 0.6f, 0.12f, 122);
    PlayNote(out, Kick, 36, 0.8, 0.1, 1.0f, 0.6f, 123);
    out.MixIn(RenderNoise(NoiseBurst(1.0, FilterMode::High, {{0.0, 5000.0}}, 0.7, 0.25, 124), kRate),
              ToSamples(0.8, kRate), 0.12f);
    AddReverbTail(out, ReverbSettings{0.55, 0.4, 0.16}, 0.25);
    return out;
}

Signal LoseTrombone() {
    // One continuous muted slide down four semitones; each note is a "wah" of the mute opening
    // and closing, and the last one wobbles and sags.
    const TimedNote notes[4] = {{58, 0.0, 0.3}, {57, 0.3, 0.3}, {56, 0.6, 0.3}, {55, 0.9, 0.8}};
    const double end = 1.7;
    Signal out = Signal::Silence(end, kRate);
    Oscillator saw(kRate, Wave::Saw);
    Svf mute;
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        size_t k = 0;
        while (k + 1 < 4 && t >= notes[k + 1].start) ++k;
        const TimedNote& n = notes[k];
        const double u = t - n.start;
        double midi = n.midi;
        if (k > 0 && u < 0.03) midi = notes[k - 1].midi + (n.midi - notes[k - 1].midi) * u / 0.03;
        // Level and mute opening run on across note changes so the slide never clicks.
        double open;
        double level = k == 0 ? std::min(1.0, u / 0.02) : 1.0;
        if (k < 3) {
            open = std::sin(kPi * std::min(1.0, u / n.gate));
            level *= 0.55 + 0.45 * open;
        } else {
            const double depth = std::min(1.0, u / 0.25);
            midi +=
                0.35 * depth * std::sin(kTwoPi * 5.5 * u) - 1.2 * std::max(0.0, (u - 0.4) / (n.gate - 0.4));
            open = depth * (0.6 + 0.4 * std::sin(kTwoPi * 5.5 * u));
            level *= (0.55 + 0.45 * depth) * std::clamp((end - t) / 0.4, 0.0, 1.0);
        }
        mute.Set(300.0 + 1400.0 * open, 1.6, kRate);
        out.samples[i] = static_cast<float>(level * mute.Process(saw.Next(MidiToHz(midi))).low);
    }
    AddReverbTail(out, ReverbSettings{0.45, 0.5, 0.12}, 0.25);
    return out;
}

Signal EndingWin() {
    Signal out = RenderNoise(NoiseBurst(0.15, FilterMode::Band, {{0.0, 1800.0}}, 0.9, 0.02, 111), kRate);
    out.MixIn(RenderTone(StruckTone(0.12, {{0.0, 260.0}, {0.04, 90.0}}, 0.03), kRate), 0, 0.8f);
    // Confetti: a soft high rustle that settles.
    out.MixIn(RenderNoise(NoiseBurst(1.0, FilterMode::High, {{0.0, 5500.0}}, 0.7, 0.25, 112), kRate),
              ToSamples(0.02, kRate), 0.1f);
    const double arpeggio[] = {72, 76, 79, 84, 88, 91, 96};
    for (size_t i = 0; i < std::size(arpeggio); ++i) {
        const double gate = i + 1 == std::size(arpeggio) ? 0.6 : 0.25;
        PlayNote(out, Glockenspiel, arpeggio[i], 0.06 + 0.045 * i, gate, 0.75f, 0.45f);
    }
    AddSparkles(out, 113, 18, 0.1, 1.1, 3500.0, 9000.0, 0.14f);
    AddReverbTail(out, ReverbSettings{0.6, 0.3, 0.18}, 0.3);
    return out;
}

Signal EndingLose() {
    NoteDef bonk;
    bonk.freqHz = 520.0;
    bonk.velocity = 1.0f;
    bonk.sampleRate = kRate;
    bonk.seed = 131;
    Signal out = WoodBlock(bonk);
    out.MixIn(RenderTone(StruckTone(0.2, {{0.0, 140.0}, {0.06, 70.0}}, 0.06), kRate), 0, 0.7f);
    // The deflating buzz: a fluttering saw sinking in pitch, darkened as it goes.
    ToneLayer buzz;
    buzz.seconds = 1.0;
    buzz.wave = Wave::Saw;
    buzz.pitchHz = {{0.0, 430.0}, {0.9, 105.0}};
    buzz.level.curve = {{0.0, 0.0}, {0.05, 1.0}, {0.7, 0.75}, {1.0, 0.0}};
    buzz.vibratoHz = 23.0;
    buzz.vibratoDepth = 0.06;
    Signal deflate = RenderTone(buzz, kRate);
    Svf tone;
    for (size_t i = 0; i < deflate.samples.size(); ++i) {
        tone.Set(1800.0 - 1300.0 * static_cast<double>(i) / deflate.samples.size(), 0.8, kRate);
        deflate.samples[i] = tone.Process(deflate.samples[i]).low;
    }
    out.MixIn(deflate, ToSamples(0.12, kRate), 0.55f);
    return out;
}

}  // namespace sound_gen
