/*
 * Checks that the length of a sound is worked out from its file data and that clips are found by
 * resource name. Helpers write small WAV and Ogg files into a temporary folder, AudioClip::Load
 * reads one by full path, and LoadAudioClip looks up a name below the audio assets folder. Load
 * failures give null and one error line. The audio folder is a setting shared beyond a single
 * test, so the library test puts it back at its end.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/log.h"
#include "tests/engine/audio/log_lines.h"
#include "tests/engine/audio/sound_files.h"

namespace engine {
namespace {

using test::TempFolder;
using test::WavLayout;
using test::WriteFile;

struct ErrorLog : test::LogLines {
    ErrorLog() : LogLines(LogLevel::Error) {}
};

struct WavCase {
    const char* what;
    WavLayout layout;
    double seconds;
};

TEST(AudioClip, WavLengthComesFromTheHeader) {
    // Length is frames divided by rate, whatever the channels or sample size: 22050 / 44100 = 0.5
    // and 12000 / 48000 = 0.25. In the last row the header claims 1000 bytes more than the file
    // holds, and these must not lengthen the clip.
    const WavCase cases[] = {
        {"16-bit mono", {.rate = 44100, .channels = 1, .bitsPerSample = 16, .frames = 22050}, 0.5},
        {"8-bit stereo", {.rate = 22050, .channels = 2, .bitsPerSample = 8, .frames = 2205}, 0.1},
        {"24-bit stereo", {.rate = 48000, .channels = 2, .bitsPerSample = 24, .frames = 12000}, 0.25},
        {"float", {.rate = 8000, .channels = 1, .bitsPerSample = 32, .format = 3, .frames = 16000}, 2.0},
        {"odd chunk before fmt", {.frames = 4410, .listChunkFirst = true}, 0.1},
        {"data size past the end", {.frames = 4410, .claimedExtraBytes = 1000}, 0.1},
    };
    TempFolder dir;
    for (const WavCase& c : cases) {
        const auto file = dir.path() / "clip.wav";
        WriteFile(file, test::MakeWav(c.layout));
        const auto clip = AudioClip::Load(file.string(), "clip");
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_NEAR(clip->lengthSeconds(), c.seconds, 1e-9) << c.what;
        EXPECT_EQ(clip->name(), "clip");
    }
}

TEST(AudioClip, OggLengthComesFromTheLastPage) {
    TempFolder dir;
    const auto file = dir.path() / "music.ogg";
    // The last page's position is 33075 samples, and 33075 / 22050 = 1.5 seconds.
    WriteFile(file, test::MakeOggVorbis(22050, 33075));
    auto clip = AudioClip::Load(file.string(), "music");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->lengthSeconds(), 1.5, 1e-9);

    // Opus positions count at 48000 per second and include the 312 samples skipped at the start,
    // so (48312 - 312) / 48000 = 1 second.
    WriteFile(file, test::MakeOggOpus(312, 48000 + 312));
    clip = AudioClip::Load(file.string(), "music");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->lengthSeconds(), 1.0, 1e-9);
}

TEST(AudioClip, UnreadableFilesLogTheirPathAndGiveNone) {
    TempFolder dir;
    const auto garbage = dir.path() / "noise.wav";
    WriteFile(garbage, {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'});
    auto truncated = test::MakeOggVorbis(44100, 100);
    // An Ogg page header takes 27 bytes plus its segment table, so 30 bytes leave almost nothing
    // of the packet that holds the rate.
    truncated.resize(30);  // the identification header is cut off
    const auto cut = dir.path() / "cut.ogg";
    WriteFile(cut, truncated);

    for (const auto& file : {dir.path() / "missing.wav", garbage, cut}) {
        // Made anew for each file, so the single expected line belongs to that file.
        ErrorLog errors;
        EXPECT_EQ(AudioClip::Load(file.string(), "x"), nullptr) << file;
        ASSERT_EQ(errors.lines().size(), 1u) << file;
        EXPECT_NE(errors.lines()[0].find(file.string()), std::string::npos) << errors.lines()[0];
    }
}

TEST(AudioClipLibrary, LoadsByResourcePathOnceAndNamesByLastPart) {
    TempFolder dir;
    WriteFile(dir.path() / "Sounds" / "win.wav", test::MakeWav({.frames = 44100}));
    WriteFile(dir.path() / "Sounds" / "theme.ogg", test::MakeOggVorbis(44100, 88200));
    SetAudioAssetsFolder(dir.path().string());

    const auto win = LoadAudioClip("Sounds/win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->name(), "win");
    EXPECT_EQ(win->resourcePath(), "Sounds/win");
    EXPECT_FLOAT_EQ(win->length(), 1.0f);
    // The same pointer comes back, so the second call did not load the file again.
    EXPECT_EQ(LoadAudioClip("Sounds/win"), win);

    const auto theme = LoadAudioClip("Sounds/theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(theme->length(), 2.0f);

    ErrorLog errors;
    EXPECT_EQ(LoadAudioClip("Sounds/lose"), nullptr);
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("Sounds/lose"), std::string::npos) << errors.lines()[0];
    // Later tests would otherwise look for sounds in this test's temporary folder.
    SetAudioAssetsFolder(HANDHOLD_ASSETS_DIR);
}

}  // namespace
}  // namespace engine
