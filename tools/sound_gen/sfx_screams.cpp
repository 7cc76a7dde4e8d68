// The character's cartoon yelps: each a vowel with a pitch that leaps up, wobbles and falls off,
// on a strained (low open-quotient) voice so it reads as a shout and not a tone.
#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/sfx.h"
#include "tools/sound_gen/voice.h"

namespace sound_gen {

namespace {

// Shared last step of the yelps: renders the voice at the effects' rate, then adds the same short
// reverb to each, so the four sound as if made in one place.
Signal Finish(const VoiceDef& spec) {
    Signal out = SynthesizeVoice(spec, kSfxRate);
    AddReverbTail(out, ReverbSettings{0.35, 0.5, 0.07}, 0.2);
    return out;
}

}  // namespace

Signal ScreamAah() {
    VoiceDef v;
    v.seconds = 0.75;
    // The last pitch and loudness keys sit at 0.75 s, the same as the length. Change them
    // together, or the yelp is cut off before it has faded.
    v.pitchHz = {{0.0, 430.0}, {0.07, 640.0}, {0.4, 600.0}, {0.75, 360.0}};
    // After the last key VowelAt holds its vowel, so the "aah" stays from 0.06 s to the end.
    v.vowels = {{0.0, vowels::kAe}, {0.06, vowels::kA}};
    v.loudness = {{0.0, 0.0}, {0.03, 1.0}, {0.45, 0.85}, {0.75, 0.0}};
    v.formantShift = 1.08;
    v.vibratoHz = 7.0;
    v.vibratoDepth = 0.03;
    v.openQuotient = 0.45;
    v.breath = 0.08;
    v.jitter = 0.015;
    v.seed = 201;
    return Finish(v);
}

Signal ScreamWaah() {
    VoiceDef v;
    v.seconds = 0.7;
    v.pitchHz = {{0.0, 330.0}, {0.1, 560.0}, {0.4, 520.0}, {0.7, 290.0}};
    // Two equal keys hold the "aah" from 0.1 to 0.45 s before it closes to "oh". Halfway through
    // the opening glide, at 0.05 s, the first formant is (420 + 1000) / 2 = 710 Hz, before
    // formantShift.
    v.vowels = {{0.0, vowels::kU}, {0.1, vowels::kA}, {0.45, vowels::kA}, {0.7, vowels::kO}};
    v.loudness = {{0.0, 0.0}, {0.04, 0.9}, {0.15, 1.0}, {0.5, 0.8}, {0.7, 0.0}};
    v.formantShift = 1.05;
    v.vibratoHz = 6.0;
    v.vibratoDepth = 0.035;
    v.openQuotient = 0.5;
    v.seed = 202;
    return Finish(v);
}

Signal ScreamYaah() {
    VoiceDef v;
    v.seconds = 0.6;
    v.pitchHz = {{0.0, 640.0}, {0.05, 900.0}, {0.3, 860.0}, {0.6, 580.0}};
    v.vowels = {{0.0, vowels::kI}, {0.07, vowels::kA}};
    v.loudness = {{0.0, 0.0}, {0.02, 1.0}, {0.35, 0.9}, {0.6, 0.0}};
    // The largest shift of the four: the first formant of "aah" moves from 1000 to 1180 Hz, for
    // the smallest-sounding voice.
    v.formantShift = 1.18;
    v.vibratoHz = 8.0;
    v.vibratoDepth = 0.025;
    v.openQuotient = 0.42;
    v.breath = 0.1;
    v.jitter = 0.02;
    v.seed = 203;
    return Finish(v);
}

Signal ScreamWhoa() {
    VoiceDef v;
    v.seconds = 0.85;
    v.pitchHz = {{0.0, 260.0}, {0.12, 400.0}, {0.45, 370.0}, {0.85, 210.0}};
    v.vowels = {
        {0.0, vowels::kU}, {0.1, vowels::kO}, {0.3, vowels::kA}, {0.6, vowels::kA}, {0.85, vowels::kO}};
    v.loudness = {{0.0, 0.0}, {0.05, 0.9}, {0.2, 1.0}, {0.6, 0.8}, {0.85, 0.0}};
    // Below 1, so the formants drop slightly and this yelp sounds the biggest. Breath and jitter
    // keep the VoiceDef defaults.
    v.formantShift = 0.98;
    v.vibratoHz = 5.5;
    v.vibratoDepth = 0.04;
    v.openQuotient = 0.5;
    v.seed = 204;
    return Finish(v);
}

}  // namespace sound_gen
