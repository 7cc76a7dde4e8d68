// Effects of touch and interface: button click, hand release, landing on a grab point, item
// pick-up and switch.
#include "tools/sound_gen/instruments.h"
#include "tools/sound_gen/layers.h"
#include "tools/sound_gen/sfx.h"

namespace sound_gen {

namespace {

constexpr int kRate = kSfxRate;

long At(double seconds) { return ToSamples(seconds, kRate); }

}  // namespace

Signal UiClick() {
    Signal out = RenderTone(StruckTone(0.09, {{0.0, 1500.0}, {0.015, 1050.0}}, 0.016), kRate);
    out.MixIn(RenderTone(StruckTone(0.03, {{0.0, 3100.0}}, 0.004), kRate), 0, 0.3f);
    out.MixIn(RenderNoise(NoiseBurst(0.01, FilterMode::High, {{0.0, 4000.0}}, 0.7, 0.0015, 11), kRate), 0,
              0.4f);
    return out;
}

Signal HandOpen() {
    // The swish rises in pitch as the hand comes away; the pop marks the moment it lets go.
    NoiseLayer swish = NoiseBurst(0.26, FilterMode::Band, {{0.0, 600.0}, {0.16, 2600.0}}, 2.0, 0.0, 21);
    swish.color = NoiseColor::Pink;
    swish.level.curve = {{0.0, 0.0}, {0.05, 1.0}, {0.11, 0.6}, {0.24, 0.0}};
    Signal out = RenderNoise(swish, kRate);
    NoiseLayer rustle = NoiseBurst(0.12, FilterMode::High, {{0.0, 3500.0}}, 0.7, 0.03, 22);
    out.MixIn(RenderNoise(rustle, kRate), At(0.01), 0.12f);
    out.MixIn(RenderTone(StruckTone(0.08, {{0.0, 220.0}, {0.03, 640.0}}, 0.025), kRate), 0, 0.9f);
    return out;
}

Signal NodeLand() {
    NoteDef clack;
    clack.freqHz = 1700.0;
    clack.velocity = 0.9f;
    clack.sampleRate = kRate;
    clack.seed = 31;
    Signal out = WoodBlock(clack);
    NoteDef ping = clack;
    ping.freqHz = MidiToHz(81);  // A5
    ping.gate = 0.2;
    ping.velocity = 0.8f;
    out.MixIn(Marimba(ping), 0, 1.0f);
    out.MixIn(RenderTone(StruckTone(0.3, {{0.0, MidiToHz(88)}}, 0.07), kRate), At(0.002), 0.22f);
    // A low thud gives the grab its weight.
    out.MixIn(RenderTone(StruckTone(0.12, {{0.0, 170.0}, {0.05, 95.0}}, 0.035), kRate), 0, 0.6f);
    return out;
}

Signal CollectItem() {
    // The classic two-note coin: a short B, then a ringing E a fourth above.
    Signal out = Signal::Silence(0.8, kRate);
    const double notes[2][3] = {{83, 0.0, 0.07}, {88, 0.075, 0.35}};
    for (const auto& n : notes) {
        ToneLayer square;
        square.seconds = n[2] + 0.1;
        square.wave = Wave::Square;
        square.pitchHz = {{0.0, MidiToHz(n[0])}};
        square.level.curve = {{0.0, 0.0}, {0.001, 1.0}, {n[2], 0.8}, {n[2] + 0.1, 0.0}};
        out.MixIn(RenderTone(square, kRate), At(n[1]), 0.22f);
        NoteDef bell;
        bell.freqHz = MidiToHz(n[0] + 12);
        bell.gate = n[2];
        bell.sampleRate = kRate;
        out.MixIn(Glockenspiel(bell), At(n[1]), 0.7f);
    }
    AddSparkles(out, 41, 9, 0.08, 0.5, 3200.0, 7500.0, 0.18f);
    return out;
}

Signal SwitchToggle() {
    Signal out = RenderNoise(NoiseBurst(0.03, FilterMode::Band, {{0.0, 3800.0}}, 3.0, 0.004, 51), kRate);
    out.MixIn(RenderTone(StruckTone(0.02, {{0.0, 2600.0}}, 0.004), kRate), 0, 0.4f);
    const long clunk = At(0.065);
    out.MixIn(RenderNoise(NoiseBurst(0.12, FilterMode::Band, {{0.0, 750.0}}, 2.0, 0.02, 52), kRate), clunk,
              1.1f);
    out.MixIn(RenderTone(StruckTone(0.2, {{0.0, 230.0}, {0.05, 140.0}}, 0.04), kRate), clunk, 0.7f);
    NoteDef block;
    block.freqHz = 460.0;
    block.velocity = 0.7f;
    block.sampleRate = kRate;
    block.seed = 53;
    out.MixIn(WoodBlock(block), clunk, 0.6f);
    return out;
}

}  // namespace sound_gen
