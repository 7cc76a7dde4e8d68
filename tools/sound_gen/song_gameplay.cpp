// Gameplay music: a marimba figure over jazzy chords, brushed drums and a sparse glockenspiel
// tune that leaves whole phrases empty so it does not tire over a long level.
#include <array>

#include "tools/sound_gen/songs.h"

namespace sound_gen {

namespace {

constexpr std::array<const char*, 12> kChords{
    "C4 E4 G4 B4",   // Am9
    "C4 E4 F4 A4",   // Dm9
    "B3 E4 F4 A4",   // G13
    "B3 D4 E4 G4",   // Cmaj9
    "A3 C4 E4 G4",   // Fmaj9
    "B3 D4 E4 G4",   // Em7
    "A3 C4 D4 F4",   // Dm7
    "G#3 B3 D4 E4",  // E7
    "C4 E4 G4 B4",   // Am9
    "C4 E4 F4 A4",   // Dm9
    "A3 C4 E4 G4",   // Fmaj9
    "G#3 B3 D4 F4",  // E7b9
};

constexpr const char* kBass =
    "A2 - - E3 . A2 G2 - | D2 - - A2 . D3 C3 - | G2 - - D3 . G2 B2 - | C3 - - G2 . C3 E3 - |"
    "F2 - - C3 . F2 A2 - | E2 - - B2 . E3 D3 - | D2 - - A2 . D3 F2 - | E2 - - B2 . E3 G#2 - |"
    "A2 - - E3 . A2 G2 - | D2 - - A2 . D3 C3 - | F2 - - C3 . F2 A2 - | E2 - - B2 . E2 G#2 -";

// Phrases on bars 3-4, 7-8, 9-10 and 11-12; bars 1-2 and 5-6 are left to the groove.
constexpr const char* kTune =
    ". . . . . . . . | . . . . . . . . | D5 . E5 . G5 - E5 . | D5 - - - . . . . |"
    ". . . . . . . . | . . . . . . . . | F5 . E5 . D5 - C5 . | B4 - - - . . G#4 . |"
    "A4 . C5 . E5 - D5 . | C5 - A4 - . . . . | C5 . B4 . A4 - G#4 . | B4 - - - - - . .";

}  // namespace

Song GamePlaySong() {
    Song song;
    song.bpm = 100;
    song.bars = 12;
    song.swing = 0.58;
    song.sampleRate = kMusicRate;
    song.reverb = ReverbSettings{0.6, 0.5, 0.3};

    Track marimba{"marimba", Marimba, 0.36f, 0.3f, {}};
    Track pad{"pad", Pad, 0.12f, 0.5f, {}};
    for (int bar = 0; bar < song.bars; ++bar) {
        const double b = 4.0 * bar;
        AddArpeggio(marimba, b, 0.5, kChords[bar], {0, 2, 3, 1, 2, 0, 3, 2}, 12, 0.5f, 0.4);
        AddChord(pad, b, 3.8, kChords[bar], 0.5f);
    }

    Track bass{"bass", Bass, 0.4f, 0.0f, {}};
    AddMelody(bass, 0, 0.5, kBass, 0.7f);

    Track tune{"tune", Glockenspiel, 0.32f, 0.4f, {}};
    AddMelody(tune, 0, 0.5, kTune, 0.6f);

    Track kick{"kick", Kick, 0.35f, 0.0f, {}};
    AddHits(kick, 0, 0.25, "X.........x.....", song.bars);
    Track brush{"brush", Brush, 0.3f, 0.15f, {}};
    AddHits(brush, 0, 0.25, "....x.......x...", song.bars);
    Track hat{"hat", ClosedHat, 0.16f, 0.05f, {}};
    AddHits(hat, 0, 0.5, "oxoxoxox", song.bars);
    Track rim{"rim", WoodBlock, 0.12f, 0.2f, {}};
    AddHits(rim, 0, 0.25, "...............o................", song.bars / 2, NoteMidi("D6"));

    song.tracks = {marimba, pad, bass, tune, kick, brush, hat, rim};
    return song;
}

}  // namespace sound_gen
