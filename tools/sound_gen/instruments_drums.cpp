// Drum and percussion hits for the music loops.
#include <algorithm>
#include <cmath>

#include "tools/sound_gen/instruments.h"
#include "tools/sound_gen/layers.h"

namespace sound_gen {

namespace {

// Noise hit: filtered noise with a short onset ramp and an exponential decay.
Signal NoiseHit(const NoteDef& n, FilterMode mode, double cutoff, double q, double attack, double tau) {
    NoiseLayer layer;
    // After six time constants the decay is down to about 0.25 %, so the hit can end there without
    // an audible step.
    layer.seconds = attack + 6.0 * tau;
    layer.filter = mode;
    layer.cutoffHz = {{0.0, cutoff}};
    layer.q = q;
    layer.seed = n.seed;
    // The curve carries only the onset ramp; the loop below adds the decay once the attack is
    // over, and applies the velocity, so callers must not scale the result by it again.
    layer.level.curve = {{0.0, 0.0}, {attack, 1.0}};
    Signal out = RenderNoise(layer, n.sampleRate);
    for (size_t i = 0; i < out.samples.size(); ++i) {
        const double t = static_cast<double>(i) / n.sampleRate;
        out.samples[i] *= static_cast<float>(n.velocity * (t < attack ? 1.0 : std::exp(-(t - attack) / tau)));
    }
    return out;
}

}  // namespace

Signal Kick(const NoteDef& n) {
    ToneLayer body;
    body.seconds = 0.45;
    // The fast fall from 140 to 58 Hz gives the beat its thump, and the slower sag to 46 Hz forms
    // the tail.
    body.pitchHz = {{0.0, 140.0}, {0.06, 58.0}, {0.3, 46.0}};
    body.level.curve = {{0.0, 0.0}, {0.002, 1.0}};
    body.level.decayTau = 0.16;
    Signal out = RenderTone(body, n.sampleRate);
    Signal click = NoiseHit(n, FilterMode::Low, 3000.0, 0.7, 0.0005, 0.003);
    out.MixIn(click, 0, 0.25f);
    for (float& x : out.samples) x *= n.velocity;
    return out;
}

Signal Snare(const NoteDef& n) {
    ToneLayer tone;
    tone.seconds = 0.25;
    tone.pitchHz = {{0.0, 220.0}, {0.03, 180.0}};
    tone.level.curve = {{0.0, 0.0}, {0.001, 1.0}};
    tone.level.decayTau = 0.045;
    Signal out = RenderTone(tone, n.sampleRate);
    // Velocity goes on the tone before mixing because NoiseHit has already applied it to the
    // noise. The noise runs 0.541 s, so MixIn grows the signal past the tone's 0.25 s.
    for (float& x : out.samples) x *= 0.5f * n.velocity;
    out.MixIn(NoiseHit(n, FilterMode::High, 1800.0, 0.7, 0.001, 0.09), 0, 0.8f);
    return out;
}

Signal Brush(const NoteDef& n) { return NoiseHit(n, FilterMode::Band, 3500.0, 0.8, 0.012, 0.07); }

Signal ClosedHat(const NoteDef& n) { return NoiseHit(n, FilterMode::High, 6500.0, 0.8, 0.0008, 0.025); }

// Differs from the closed hat mainly in its decay, 0.16 s against 0.025 s, which makes the hit
// about 0.96 s long instead of 0.15 s.
Signal OpenHat(const NoteDef& n) { return NoiseHit(n, FilterMode::High, 6000.0, 0.8, 0.001, 0.16); }

Signal Shaker(const NoteDef& n) { return NoiseHit(n, FilterMode::Band, 5500.0, 1.2, 0.008, 0.04); }

Signal Clap(const NoteDef& n) {
    // Several hands a few milliseconds apart, then the room's short tail.
    Signal out = Signal::Silence(0.3, n.sampleRate);
    for (int k = 0; k < 3; ++k) {
        NoteDef burst = n;
        // Gives each burst its own noise and keeps neighbouring notes apart: seed 1 yields 7, 8
        // and 9, seed 2 yields 14, 15 and 16.
        burst.seed = n.seed * 7 + k;
        out.MixIn(NoiseHit(burst, FilterMode::Band, 1300.0, 1.4, 0.0008, 0.004),
                  ToSamples(0.009 * k, n.sampleRate), 1.0f);
    }
    // Starts at 27 ms, one more 9 ms step after the third burst, and runs to about 0.45 s, growing
    // the signal beyond its initial 0.3 s.
    out.MixIn(NoiseHit(n, FilterMode::Band, 1200.0, 1.0, 0.001, 0.07), ToSamples(0.027, n.sampleRate), 0.7f);
    return out;
}

Signal WoodBlock(const NoteDef& n) {
    // The high q narrows the noise to a band around the note's frequency, so even the noise part
    // sounds pitched.
    Signal out = NoiseHit(n, FilterMode::Band, n.freqHz, 12.0, 0.0005, 0.025);
    ToneLayer knock;
    knock.seconds = 0.12;
    knock.pitchHz = {{0.0, n.freqHz}};
    knock.level.curve = {{0.0, 0.0}, {0.0008, 1.0}};
    knock.level.decayTau = 0.018;
    out.MixIn(RenderTone(knock, n.sampleRate), 0, 0.5f * n.velocity);
    return out;
}

}  // namespace sound_gen
