// Main menu music: soft electric piano, plucked arpeggios and a flute tune over a lazy groove.
#include <array>

#include "tools/sound_gen/songs.h"

namespace sound_gen {

namespace {

// One chord per bar, indexed by the bar number, so the count must match song.bars. Each needs four
// notes, since the arpeggio pattern uses indices up to 3.
constexpr std::array<const char*, 8> kChords{
    "F3 A3 C4 E4",   // Fmaj7
    "G3 A3 C4 E4",   // Am7
    "F3 A3 Bb3 D4",  // Bbmaj7
    "E3 G3 C4 D4",   // Cadd9
    "F3 A3 C4 D4",   // Dm7
    "E3 G3 A3 C4",   // Am7
    "F3 A3 Bb3 D4",  // Bbmaj7
    "E3 G3 Bb3 C4",  // C7
};

// Eight steps of half a beat fill each bar. The closing C#3 of bar 4 leads into the D3 of bar 5,
// and the final E2 leads back to the opening F2 when the loop restarts.
constexpr const char* kBass =
    "F2 - - F2 . C3 - G2 | A2 - - A2 . E3 - A2 | Bb2 - - Bb2 . F3 - A2 | C3 - - C3 . G2 - C#3 |"
    "D3 - - D3 . A2 - C3 | A2 - - A2 . E3 - A2 | Bb2 - - Bb2 . F3 - D3 | C3 - - C3 . G2 - E2";

constexpr const char* kTune =
    "C5 - A4 C5 F5 - - E5 | E5 - C5 - A4 - - . | D5 - Bb4 D5 F5 - G5 F5 | E5 - - - C5 - - . |"
    "A5 - F5 A5 G5 - F5 - | E5 - C5 E5 D5 - C5 - | D5 - F5 - Bb5 - A5 G5 | G5 - - - - - E5 -";

}  // namespace

Song HomeScreenSong() {
    Song song;
    song.bpm = 92;
    song.bars = 8;
    song.swing = 0.56;
    song.sampleRate = kMusicRate;
    song.reverb = ReverbSettings{0.7, 0.45, 0.35};

    Track keys{"keys", ElectricPiano, 0.32f, 0.35f, {}};
    Track arp{"arp", Pluck, 0.3f, 0.4f, {}};
    for (int bar = 0; bar < song.bars; ++bar) {
        const double b = 4.0 * bar;
        AddChord(keys, b, 1.4, kChords[bar], 0.55f);
        // The second, softer chord enters off the beat at 2.5 and lasts 1.4 beats, ending at 3.9,
        // just short of the next bar's chord.
        AddChord(keys, b + 2.5, 1.4, kChords[bar], 0.45f);
        // Eight pattern entries of half a beat make exactly one bar of four beats.
        AddArpeggio(arp, b, 0.5, kChords[bar], {0, 2, 1, 3, -1, 2, 3, 1}, 12, 0.5f, 0.45);
    }

    Track bass{"bass", Bass, 0.4f, 0.0f, {}};
    AddMelody(bass, 0, 0.5, kBass, 0.7f);

    Track tune{"tune", Flute, 0.3f, 0.45f, {}};
    AddMelody(tune, 0, 0.5, kTune, 0.6f);

    Track kick{"kick", Kick, 0.4f, 0.0f, {}};
    // Sixteen characters of a quarter beat are one bar, repeated for song.bars.
    AddHits(kick, 0, 0.25, "X.......x.x.....", song.bars);
    Track rim{"rim", WoodBlock, 0.16f, 0.2f, {}};
    AddHits(rim, 0, 0.25, "....x.......x..o", song.bars, NoteMidi("E6"));
    Track shaker{"shaker", Shaker, 0.12f, 0.1f, {}};
    AddHits(shaker, 0, 0.25, "o.x.o.x.o.x.o.xo", song.bars);

    // The tracks are copied here, so notes must be added to them before this line.
    song.tracks = {keys, arp, bass, tune, kick, rim, shaker};
    return song;
}

}  // namespace sound_gen
