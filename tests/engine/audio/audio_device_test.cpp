// The sources against a real mixer, on SDL's dummy output (no sound card needed).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "tests/engine/audio/log_lines.h"
#include "tests/support/log_capture.h"
#include "tests/engine/audio/sound_files.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// Restores SDL's choice of audio driver.
class AudioDriver {
public:
    // Takes effect for audio opened after this point, so the object must exist before the
    // AudioSystem that is meant to use the driver.
    explicit AudioDriver(const char* name) {
        // The value is copied into a string before setenv, because setenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        }
    }

private:
    std::string old_;
};

class AudioDeviceTest : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here ends SetUp, and gtest then leaves out the test body, so the
    // tests can use audio_, hum_ and blip_ unchecked.
    void SetUp() override {
        audio_ = &runtime_.AddSystem(std::make_unique<AudioSystem>());
        if (!audio_->hasDevice()) GTEST_SKIP() << "SDL's dummy audio output is not available";
        const auto file = dir_.path() / "hum.wav";
        test::WriteFile(file, test::MakeWav({.frames = 44100 * 10}));  // long enough to outlast the test
        hum_ = AudioClip::Load(file.string(), "hum");
        const auto blipFile = dir_.path() / "blip.wav";
        // 2205 samples at 44100 Hz last 0.05 s, which is exactly three frames of 1/60 s.
        test::WriteFile(blipFile, test::MakeWav({.frames = 2205}));  // 3 frames
        blip_ = AudioClip::Load(blipFile.string(), "blip");
        ASSERT_TRUE(hum_ && blip_);
        ASSERT_NE(hum_->chunk(), nullptr);
    }

    AudioSource* NewSource(const std::shared_ptr<AudioClip>& clip) {
        auto* s = runtime_.scene().CreateObject("Speaker")->AddComponent<AudioSource>();
        s->SetClip(clip);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime_.Frame(kFrame);
    }

    // Member order matters: driver_ comes before runtime_, so the dummy driver is chosen before
    // the runtime exists and the old one is put back only after the runtime is gone.
    AudioDriver driver_{"dummy"};
    Runtime runtime_{RuntimeDef{.headless = false}};
    AudioSystem* audio_ = nullptr;
    test::TempFolder dir_;
    std::shared_ptr<AudioClip> hum_, blip_;
};

/// The mixer's average volume over all channels when one of them has `volume` and the rest are full.
int AverageWithOneChannelAt(int volume) {
    // Mix_AllocateChannels(-1) only reports the channel count. With 8 channels, one of them at 64
    // and a maximum of 128, the result is (128 * 7 + 64) / 8 = 120. The division is in integers,
    // as in the mixer's own average.
    const int n = Mix_AllocateChannels(-1);
    return (MIX_MAX_VOLUME * (n - 1) + volume) / n;
}

TEST_F(AudioDeviceTest, AClipDecodedAheadLoadsAsTheSameClipAndAMissingOneIsReportedOnLoad) {
    std::filesystem::create_directories(dir_.path() / "Sounds");
    test::WriteFile(dir_.path() / "Sounds" / "pad.wav", test::MakeWav({.frames = 44100}));
    SetAudioAssetsFolder(dir_.path().string());
    testsupport::ScopedLogCapture log;
    PrefetchAudioClip("Sounds/pad");
    PrefetchAudioClip("Sounds/none");
    EXPECT_TRUE(log.Messages().empty()) << "asking ahead is quiet";
    const auto pad = LoadAudioClip("Sounds/pad");
    ASSERT_TRUE(pad);
    EXPECT_NE(pad->chunk(), nullptr);
    EXPECT_DOUBLE_EQ(pad->lengthSeconds(), 1.0);
    // A second load hands back the same shared clip instead of decoding the file again.
    EXPECT_EQ(LoadAudioClip("Sounds/pad"), pad);
    EXPECT_EQ(LoadAudioClip("Sounds/none"), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    // The assets folder is a setting outside the fixture, so it is put back for the tests that
    // follow.
    SetAudioAssetsFolder(HANDHOLD_ASSETS_DIR);
}

// Loading hands the samples to the audio worker and returns; a file whose header reads but whose
// samples do not decode (12-bit PCM) is told once, when it is first wanted, and plays as silence.
TEST_F(AudioDeviceTest, SamplesDecodeOnTheWorkerAndAFailureIsToldOnceWhenFirstWanted) {
    const auto file = dir_.path() / "odd.wav";
    test::WriteFile(file, test::MakeWav({.bitsPerSample = 12}));
    testsupport::ScopedLogCapture log;
    const auto odd = AudioClip::Load(file.string(), "odd");
    // A good file loaded after the bad one shows that one failed decode does not keep later clips
    // from decoding.
    const auto track = AudioClip::Load(std::string(HANDHOLD_ASSETS_DIR) + "/Sounds/Music/gameplay.wav", "gameplay");
    ASSERT_TRUE(odd && track);
    EXPECT_TRUE(log.Errors().empty()) << "the length comes from the header; decoding is not waited for";
    AudioSource* s = NewSource(odd);
    s->Play();
    // The second Play meets the same failed clip and must not add another error.
    s->Play();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("odd.wav: cannot decode the samples"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(odd->chunk(), nullptr);
    EXPECT_NE(track->chunk(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AudioDeviceTest, ChannelFollowsPlayPauseResumeStopAndVolume) {
    AudioSource* s = NewSource(hum_);
    s->SetVolume(0.5f);
    s->Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Mix_Volume(-1, -1) changes nothing and returns the average over all channels, so one channel
    // at half volume shows up as a slightly lower average.
    EXPECT_EQ(Mix_Volume(-1, -1), AverageWithOneChannelAt(MIX_MAX_VOLUME / 2));
    s->SetVolume(0);  // silenced while it plays on
    EXPECT_EQ(Mix_Volume(-1, -1), AverageWithOneChannelAt(0));
    EXPECT_EQ(Mix_Playing(-1), 1);
    s->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    s->UnPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    s->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioDeviceTest, ClockEndsAndRestartsTheChannel) {
    AudioSource* s = NewSource(blip_);
    s->Play();
    // The source's own clock reaches the clip length here and must halt the channel itself,
    // whatever the mixer has played by then.
    Frames(3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);

    s->Play();
    s->SetLoop(true);  // the channel was started for one pass
    // At the wrap the clock says the source plays on, so the channel has to be started again to
    // match it.
    Frames(3);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioDeviceTest, LosingFocusHoldsTheDeviceAndKeepsTheGamesPauses) {
    AudioSource* playing = NewSource(hum_);
    AudioSource* paused = NewSource(hum_);
    playing->Play();
    paused->Play();
    paused->Pause();
    runtime_.SetFocus(false);
    Frames(1);
    // One channel is paused by the game and the other is held because focus was lost.
    EXPECT_EQ(Mix_Paused(-1), 2);
    NewSource(hum_)->Play();  // e.g. from a service callback while in the background
    EXPECT_EQ(Mix_Paused(-1), 3);
    runtime_.SetFocus(true);
    Frames(1);
    // Regaining focus releases only the channels held for it; the source the game paused stays
    // paused.
    EXPECT_EQ(Mix_Paused(-1), 1);
    // Mix_Playing counts paused channels too, so all three are still in use.
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(AudioDeviceTest, EverySourceGetsAChannelOfItsOwn) {
    std::vector<AudioSource*> sources;
    // Forty is well above SDL_mixer's default of eight channels, so the test fails if sources have
    // to share or wait for one.
    for (int i = 0; i < 40; ++i) sources.push_back(NewSource(hum_));
    for (AudioSource* s : sources) s->Play();
    EXPECT_EQ(Mix_Playing(-1), 40);
    // The channel must be free as soon as the source is destroyed; no frame runs before the count
    // is read.
    runtime_.scene().DestroyImmediate(&sources[0]->object());
    EXPECT_EQ(Mix_Playing(-1), 39);
    NewSource(hum_)->Play();
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST(AudioSystem, MissingOutputLogsOneLineAndRunsSilent) {
    AudioDriver driver("no-such-driver");
    Runtime runtime{RuntimeDef{.headless = false}};
    // Capturing starts before AddSystem, because the line is written while the system is being
    // added.
    test::LogLines info(LogLevel::Info);
    auto& audio = runtime.AddSystem(std::make_unique<AudioSystem>());
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(info.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
