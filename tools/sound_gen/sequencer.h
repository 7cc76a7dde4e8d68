// The music sequencer: songs are tracks of note events on a beat grid, rendered into an exact
// loop whose note and reverb tails wrap over the seam. Also the small text notation the songs
// are written in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sound_gen/effects.h"
#include "tools/sound_gen/instruments.h"

namespace sound_gen {

/// One note, in beats from the start of the loop.
struct NoteEvent {
    double beat = 0;
    double midi = 60;
    double lengthBeats = 1;
    float velocity = 0.8f;
};

struct Track {
    std::string name;
    Instrument instrument;
    float gain = 1.0f;
    float reverbSend = 0.0f;  ///< share of the track fed to the song's reverb
    std::vector<NoteEvent> notes;
};

struct Song {
    double bpm = 100;
    int bars = 8;
    int beatsPerBar = 4;
    double swing = 0.5;          ///< position of the off-beat eighth within a beat; 0.5 is straight
    double humanizeSec = 0.004;  ///< largest random timing offset of a note
    int sampleRate = 22050;
    ReverbSettings reverb;
    std::vector<Track> tracks;

    double LoopSeconds() const { return bars * beatsPerBar * 60.0 / bpm; }
};

/// Renders the whole song as one loop of exactly LoopSeconds(); deterministic.
Signal RenderSong(const Song& song);

/// Renders one note of `instrument` into `out` at `startSec` (one-shot use: `out` grows).
void PlayNote(Signal& out, const Instrument& instrument, double midi, double startSec, double gateSec,
              float velocity, float gain = 1.0f, uint64_t seed = 1);

/// MIDI number of a note name: letter, optional '#' or 'b', octave ("C4" = 60, "Bb3" = 58).
/// Aborts with a message on a malformed name; songs are code, so that is a programming error.
double NoteMidi(std::string_view name);

/// Adds a melody written as space-separated steps of `stepBeats`: a note name starts a note,
/// "-" holds the previous one a step longer, "." rests. Starts at `startBeat`.
void AddMelody(Track& track, double startBeat, double stepBeats, std::string_view steps, float velocity);

/// Adds hits from a pattern string, one character per step: 'X' loud, 'x' normal, 'o' soft,
/// anything else silent. The pattern repeats `repeats` times back to back.
void AddHits(Track& track, double startBeat, double stepBeats, std::string_view pattern, int repeats,
             double midi = 60, float velocity = 0.8f);

/// Adds every note of a space-separated chord ("F3 A3 C4 E4") at the same beat.
void AddChord(Track& track, double beat, double lengthBeats, std::string_view notes, float velocity);

/// Adds a broken chord: one note per step of `stepBeats`, taking the chord's notes in `order`
/// (indices into the chord, -1 for a rest), shifted by `transpose` semitones, each held `gateBeats`.
void AddArpeggio(Track& track, double startBeat, double stepBeats, std::string_view chord,
                 const std::vector<int>& order, int transpose, float velocity, double gateBeats);

/// Splits a chord or step string into its space-separated names.
std::vector<std::string> SplitNames(std::string_view text);

}  // namespace sound_gen
