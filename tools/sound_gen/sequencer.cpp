// Loop rendering of songs and the note notation.
#include "tools/sound_gen/sequencer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace sound_gen {

namespace {

// Moves off-beat positions later by the song's swing; downbeats stay put.
double SwungBeat(double beat, double swing) {
    const double whole = std::floor(beat);
    const double p = beat - whole;
    // Stretches the first half of the beat to end at `swing` and squeezes the second half into the
    // rest. With swing 0.6, positions 0.25, 0.5 and 0.75 become 0.3, 0.6 and 0.8; with 0.5 nothing
    // moves.
    const double swung = p < 0.5 ? p * 2.0 * swing : swing + (p - 0.5) * 2.0 * (1.0 - swing);
    return whole + swung;
}

}  // namespace

Signal RenderSong(const Song& song) {
    const double secondsPerBeat = 60.0 / song.bpm;
    Signal dry = Signal::Silence(song.LoopSeconds(), song.sampleRate);
    Signal send = Signal::Silence(song.LoopSeconds(), song.sampleRate);
    // Seeded from tempo and length, so a song renders the same each time. The generator is shared
    // by all tracks, so inserting a note changes the random offsets of those after it.
    Rng rng(static_cast<uint64_t>(song.bpm * 1000) + song.bars);
    uint64_t seed = 1;
    for (const Track& track : song.tracks) {
        for (const NoteEvent& e : track.notes) {
            NoteDef spec;
            spec.freqHz = MidiToHz(e.midi);
            spec.gate = e.lengthBeats * secondsPerBeat;
            spec.velocity = static_cast<float>(e.velocity * (1.0 + 0.06 * rng.Bipolar()));
            spec.sampleRate = song.sampleRate;
            // A new seed per note keeps repeated hits on a noise-based instrument from being
            // identical copies.
            spec.seed = ++seed;
            const double start =
                SwungBeat(e.beat, song.swing) * secondsPerBeat + song.humanizeSec * rng.Bipolar();
            const Signal note = track.instrument(spec);
            // A note on beat 0 can draw a negative timing offset, so this value may lie before the
            // start of the loop.
            const long offset = ToSamples(start, song.sampleRate);
            dry.MixInLooped(note, offset, track.gain);
            // The send is taken after the track gain, so changing the gain keeps the balance of
            // dry sound and reverb.
            if (track.reverbSend > 0) send.MixInLooped(note, offset, track.gain * track.reverbSend);
        }
    }
    Reverb reverb(song.reverb, song.sampleRate);
    std::vector<float> tail = send.samples;
    // One reverb serves the summed sends of all tracks. It runs in looped form so its tail carries
    // over the seam.
    ProcessLooped(tail, [&](float x) { return reverb.Process(x); });
    for (size_t i = 0; i < dry.samples.size(); ++i) dry.samples[i] += tail[i];
    return dry;
}

void PlayNote(Signal& out, const Instrument& instrument, double midi, double startSec, double gateSec,
              float velocity, float gain, uint64_t seed) {
    // Unlike RenderSong, this uses time and velocity as given, with no swing or random variation.
    NoteDef spec;
    spec.freqHz = MidiToHz(midi);
    spec.gate = gateSec;
    spec.velocity = velocity;
    spec.sampleRate = out.sampleRate;
    spec.seed = seed;
    out.MixIn(instrument(spec), ToSamples(startSec, out.sampleRate), gain);
}

double NoteMidi(std::string_view name) {
    // Semitones above C, since octave numbers change at C and not at A.
    static constexpr int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    size_t i = 0;
    // An empty name becomes '?', which fails the letter check below and shares its error path.
    // Lower-case letters are accepted.
    const char letter = name.empty() ? '?' : static_cast<char>(std::toupper(name[0]));
    if (letter < 'A' || letter > 'G') {
        std::cerr << "bad note name '" << name << "'\n";
        std::abort();
    }
    int semis = kOffsets[letter - 'A'];
    ++i;
    // An accidental may cross the octave: "Cb4" gives 59 and "B#4" gives 72.
    if (i < name.size() && name[i] == '#')
        ++semis, ++i;
    else if (i < name.size() && name[i] == 'b')
        --semis, ++i;
    const std::string octave(name.substr(i));
    // std::atoi returns 0 for text without a number, so a missing octave would otherwise pass as
    // octave 0.
    if (octave.empty() || !(std::isdigit(static_cast<unsigned char>(octave[0])) || octave[0] == '-')) {
        std::cerr << "bad note name '" << name << "'\n";
        std::abort();
    }
    // "Bb3" is 12 * (3 + 1) + 10 = 58; octave -1 starts at 0.
    return 12.0 * (std::atoi(octave.c_str()) + 1) + semis;
}

std::vector<std::string> SplitNames(std::string_view text) {
    std::vector<std::string> names;
    std::string current;
    for (char c : text) {
        // Bar lines only separate, like spaces, and a run of separators yields no empty names.
        if (c == ' ' || c == '|') {
            if (!current.empty()) names.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last name has no separator after it to push it.
    if (!current.empty()) names.push_back(current);
    return names;
}

void AddMelody(Track& track, double startBeat, double stepBeats, std::string_view steps, float velocity) {
    double beat = startBeat;
    // Points into track.notes, which may move its elements when it grows, so it is taken afresh
    // after each push_back.
    NoteEvent* open = nullptr;
    for (const std::string& step : SplitNames(steps)) {
        if (step == "-") {
            // A hold at the start or after a rest has no note to extend and only lets time pass.
            // With steps of 0.5, "C4 - E4" gives C4 a length of 1 beat and puts E4 on beat 1.
            if (open) open->lengthBeats += stepBeats;
        } else if (step == ".") {
            open = nullptr;
        } else {
            track.notes.push_back({beat, NoteMidi(step), stepBeats, velocity});
            open = &track.notes.back();
        }
        beat += stepBeats;
    }
}

void AddHits(Track& track, double startBeat, double stepBeats, std::string_view pattern, int repeats,
             double midi, float velocity) {
    double beat = startBeat;
    for (int r = 0; r < repeats; ++r) {
        for (char c : pattern) {
            // Spaces and bar lines take no time, unlike other silent characters, which use up a
            // step.
            if (c == ' ' || c == '|') continue;
            // At velocity 0.8 the three marks give 0.8, 0.6 and 0.36.
            const float scale = c == 'X' ? 1.0f : c == 'x' ? 0.75f : c == 'o' ? 0.45f : 0.0f;
            if (scale > 0) track.notes.push_back({beat, midi, stepBeats, velocity * scale});
            beat += stepBeats;
        }
    }
}

void AddChord(Track& track, double beat, double lengthBeats, std::string_view notes, float velocity) {
    // The notes share a beat, but RenderSong draws a timing offset for each, so a chord comes out
    // slightly spread.
    for (const std::string& n : SplitNames(notes))
        track.notes.push_back({beat, NoteMidi(n), lengthBeats, velocity});
}

void AddArpeggio(Track& track, double startBeat, double stepBeats, std::string_view chord,
                 const std::vector<int>& order, int transpose, float velocity, double gateBeats) {
    const std::vector<std::string> names = SplitNames(chord);
    double beat = startBeat;
    for (int index : order) {
        // An index outside the chord is a rest that still takes its step: order 0, 2, -1, 1 on "C4
        // E4 G4" plays C4, G4, a rest, then E4.
        if (index >= 0 && index < static_cast<int>(names.size())) {
            // The length is independent of the step, so a `gateBeats` above `stepBeats` lets the
            // notes overlap.
            track.notes.push_back({beat, NoteMidi(names[index]) + transpose, gateBeats, velocity});
        }
        beat += stepBeats;
    }
}

}  // namespace sound_gen
