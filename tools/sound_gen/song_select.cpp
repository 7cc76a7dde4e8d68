// Level select music: octave-bouncing bass, off-beat piano stabs and a glockenspiel hook.
#include <algorithm>
#include <array>

#include "tools/sound_gen/songs.h"

namespace sound_gen {

namespace {

// Two chords per bar (first and second half), so bar 7 can turn Am7 into D7.
constexpr std::array<const char*, 16> kHalfBarChords{
    "B3 D4 G4", "B3 D4 G4", "B3 E4 G4", "B3 E4 G4", "C4 E4 G4", "C4 E4 G4",  "A3 D4 F#4", "A3 D4 F#4",
    "B3 D4 G4", "B3 D4 G4", "B3 E4 G4", "B3 E4 G4", "A3 C4 E4", "A3 C4 F#4", "B3 D4 G4",  "B3 D4 G4",
};

// Eight half-beat steps per bar, 64 in all, to cover the same 32 beats as the chords.
constexpr const char* kBass =
    "G2 G3 G2 G3 G2 G3 D3 G3 | E2 E3 E2 E3 E2 E3 B2 E3 | C3 C4 C3 C4 C3 C4 G2 C3 | D3 D4 D3 D4 D3 D4 A2 F#2 |"
    "G2 G3 G2 G3 G2 G3 D3 G3 | E2 E3 E2 E3 E2 E3 B2 E3 | A2 A3 A2 A3 D3 D4 D3 C3 | G2 G3 D3 G3 G2 - D2 -";

// The last D5 is a pickup to the D5 that opens the loop again.
constexpr const char* kHook =
    "D5 . G5 . B5 . A5 G5 | G5 . E5 . B4 . E5 . | C5 . E5 . G5 . A5 G5 | F#5 . A5 . F#5 . D5 . |"
    "B5 . A5 G5 D5 . G5 . | G5 . F#5 E5 B4 . E5 . | C5 . E5 . D5 . F#5 . | G5 - - - . . D5 .";

}  // namespace

Song LevelSelectSong() {
    Song song;
    song.bpm = 124;
    song.bars = 8;
    song.swing = 0.5;
    song.sampleRate = kMusicRate;
    song.reverb = ReverbSettings{0.5, 0.5, 0.25};

    Track stabs{"stabs", ElectricPiano, 0.26f, 0.3f, {}};
    for (size_t half = 0; half < kHalfBarChords.size(); ++half) {
        // Each entry spans two beats, so 16 entries fill the 8 bars. Entry 13, the D7, starts at
        // beat 26, the middle of bar 7, and its stabs fall at 26.5 and 27.5.
        const double b = 2.0 * half;
        AddChord(stabs, b + 0.5, 0.3, kHalfBarChords[half], 0.6f);
        AddChord(stabs, b + 1.5, 0.3, kHalfBarChords[half], 0.5f);
    }

    Track bass{"bass", Bass, 0.4f, 0.0f, {}};
    AddMelody(bass, 0, 0.5, kBass, 0.75f);
    // Capping notes at 0.35 of a beat, below the 0.5 step, leaves a gap after each one and keeps
    // the octave jumps bouncy. It also shortens the held notes of the last bar.
    for (NoteEvent& n : bass.notes) n.lengthBeats = std::min(n.lengthBeats, 0.35);

    Track hook{"hook", Glockenspiel, 0.38f, 0.3f, {}};
    AddMelody(hook, 0, 0.5, kHook, 0.7f);
    Track hookDouble{"hook double", Pluck, 0.14f, 0.2f, {}};
    AddMelody(hookDouble, 0, 0.5, kHook, 0.6f);
    // Drops the copy an octave below the hook, so D5 becomes D4. This edits notes already in the
    // track and so must follow AddMelody.
    for (NoteEvent& n : hookDouble.notes) n.midi -= 12;

    Track kick{"kick", Kick, 0.4f, 0.0f, {}};
    AddHits(kick, 0, 0.25, "X...x...X...x...", song.bars);
    Track clap{"clap", Clap, 0.3f, 0.2f, {}};
    AddHits(clap, 0, 0.25, "....x.......x...", song.bars);
    Track hat{"hat", ClosedHat, 0.16f, 0.05f, {}};
    // The four main hits land half a beat after each beat, together with the piano stabs; the last
    // step adds a lead into the next bar.
    AddHits(hat, 0, 0.25, "..x...x...x...xo", song.bars);
    Track shaker{"shaker", Shaker, 0.08f, 0.0f, {}};
    AddHits(shaker, 0, 0.25, "o.o.o.o.o.o.o.o.", song.bars);

    song.tracks = {stabs, bass, hook, hookDouble, kick, clap, hat, shaker};
    return song;
}

}  // namespace sound_gen
