/*
 * Steps an audio source through fixed 1/60 s frames without a sound device and checks its clock,
 * its states and its trace log. The fixture writes a half-second WAV, loads it and puts it on a
 * source in a headless runtime; a test then calls the source, advances time with Frames and reads
 * the state back. Copies made from live objects and templates, and values written through the
 * field visitor, are checked on the same clip. Trace switches, the time scale and the assets
 * folder live outside the fixture, so they are reset after use.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "tests/engine/audio/log_lines.h"
#include "tests/engine/audio/sound_files.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kHalfSecond = 22050;  // frames of a 44.1 kHz WAV: 30 game frames

/// A headless runtime with an audio system and one source holding a half-second clip.
class AudioSourceTest : public ::testing::Test {
protected:
    // The audio system is added before the source exists. The file goes into a Sounds subfolder so
    // that the data field test can find it again as "Sounds/beep" under the same root.
    AudioSourceTest() {
        runtime_.AddSystem(std::make_unique<AudioSystem>(AudioSystemDef{.openDevice = false}));
        const auto file = dir_.path() / "Sounds" / "beep.wav";
        test::WriteFile(file, test::MakeWav({.frames = kHalfSecond}));
        clip_ = AudioClip::Load(file.string(), "beep");
        speaker_ = runtime_.scene().CreateObject("Speaker");
        source_ = speaker_->AddComponent<AudioSource>();
        source_->SetClip(clip_);
    }
    ~AudioSourceTest() override {
        // Both settings are static and outlive runtime_, so a test that changes them would
        // otherwise affect the next one.
        Log::DisableAllTraces();
        Time::SetTimeScale(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime_.Frame(kFrame);
    }

    Runtime runtime_;
    test::TempFolder dir_;
    std::shared_ptr<AudioClip> clip_;
    Object* speaker_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenStops) {
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    // 29 frames are 0.483 s of the 0.5 s clip; the next frame reaches the end, which also sets the
    // position back to 0.
    Frames(29);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 29 * kFrame, 1e-5);
    Frames(1);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0);
}

TEST_F(AudioSourceTest, LoopingClipWrapsUntilStopped) {
    source_->SetLoop(true);
    source_->Play();
    // 45 frames are 0.75 s; less one pass of 0.5 s that leaves 0.25 s, or 15 frames. The 600
    // frames further on add 20 whole passes.
    Frames(45);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 15 * kFrame, 1e-5);
    Frames(600);
    EXPECT_TRUE(source_->isPlaying());
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0);
}

TEST_F(AudioSourceTest, LoopSwitchedOffEndsAfterTheCurrentPass) {
    source_->SetLoop(true);
    source_->Play();
    // Frame 40 is 10 frames into the second pass. With looping off, 19 more bring it to 29 of 30,
    // and one more ends it.
    Frames(40);
    source_->SetLoop(false);
    Frames(19);
    EXPECT_TRUE(source_->isPlaying());
    Frames(1);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndResumeContinues) {
    source_->Play();
    Frames(10);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(source_->isPaused());
    // 100 frames are more than three clip lengths, so a clock that ran on during the pause could
    // not still read 10 frames.
    Frames(100);
    EXPECT_NEAR(source_->time(), 10 * kFrame, 1e-5);
    source_->Resume();
    Frames(19);
    EXPECT_TRUE(source_->isPlaying());
    Frames(1);
    EXPECT_FALSE(source_->isPlaying());
    source_->UnPause();  // a finished source does not resume
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayStartsOverFromAnyState) {
    source_->Play();
    Frames(20);
    source_->Play();
    // Counted from the first Play this would be frame 49, past the end at 30; the source still
    // plays only because the second Play began again at 0.
    Frames(29);
    EXPECT_TRUE(source_->isPlaying());
    source_->Pause();
    // Play on a paused source drops the pause and the held position instead of resuming.
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0);
}

TEST_F(AudioSourceTest, ClockRunsAtTimeScaleZeroAndStandsWithoutFocus) {
    Time::SetTimeScale(0);
    source_->Play();
    // The source runs on unscaled time, so it finishes in its usual 30 frames although game time
    // stands still.
    Frames(30);
    EXPECT_FALSE(source_->isPlaying());

    Time::SetTimeScale(1);
    source_->Play();
    runtime_.SetFocus(false);
    // Without focus the clock does not move, yet the source still counts as playing and has its
    // full length left afterwards.
    Frames(100);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0);
    runtime_.SetFocus(true);
    Frames(30);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, TraceLogsAudibleChangesOnly) {
    Log::EnableTrace("audio");
    test::LogLines info(LogLevel::Info);
    source_->SetVolume(0.5f);
    source_->SetLoop(true);
    source_->Play();
    source_->Pause();
    // Repeating a call that changes nothing writes no line; the same holds for the second UnPause
    // and the second Stop.
    source_->Pause();
    source_->UnPause();
    source_->UnPause();
    source_->Stop();
    source_->Stop();
    source_->SetVolume(1);
    source_->SetLoop(false);
    source_->Play();
    // Reaching the end of the clip writes no stop line, so the last play is also the last line
    // expected.
    Frames(30);  // ends by itself
    EXPECT_EQ(info.lines(), (std::vector<std::string>{
                              "audio play beep volume 0.5 loop 1",
                              "audio pause beep",
                              "audio resume beep",
                              "audio stop beep",
                              "audio play beep volume 1 loop 0",
                          }));
}

TEST_F(AudioSourceTest, TraceWritesVolumeWithAtMostTwoDecimals) {
    // Values are rounded to two decimals and lose trailing zeros: 0.333 becomes 0.33, 0.999
    // becomes 1. The 7 is clamped to full volume before it is written.
    const std::pair<float, const char*> cases[] = {
        {0.25f, "0.25"}, {0.333f, "0.33"}, {0.1f, "0.1"}, {0.999f, "1"}, {0, "0"}, {7, "1"},
    };
    Log::EnableTrace("audio");
    for (const auto& [volume, text] : cases) {
        // A fresh capture for each case sees that case's play alone. From the second case on the
        // source is still playing, and starting over adds no stop line.
        test::LogLines info(LogLevel::Info);
        source_->SetVolume(volume);
        source_->Play();
        ASSERT_EQ(info.lines().size(), 1u);
        EXPECT_EQ(info.lines()[0], std::string("audio play beep volume ") + text + " loop 0");
    }
}

TEST_F(AudioSourceTest, DisabledSourceFallsSilentAndRefusesToPlay) {
    Log::EnableTrace("audio");
    test::LogLines info(LogLevel::Info);
    test::LogLines warnings(LogLevel::Warning);
    source_->Play();
    // Deactivating the object stops the source without a trace line, which is why only the first
    // play is counted below.
    speaker_->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    // Play on an inactive object is refused with one warning and leaves the source stopped.
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(info.lines().size(), 1u);  // the first play only
    EXPECT_EQ(warnings.lines().size(), 1u);
    speaker_->SetActive(true);
    EXPECT_FALSE(source_->isPlaying());  // not playOnAwake
}

TEST_F(AudioSourceTest, CopiesStartStoppedOrPlayOnAwake) {
    source_->Play();
    Frames(10);
    // The original is 10 frames into its clip; the copy shares the clip but not the playing state.
    const AudioSource* plain = runtime_.scene().Instantiate(*speaker_)->GetComponent<AudioSource>();
    EXPECT_FALSE(plain->isPlaying());
    EXPECT_EQ(plain->clip(), clip_);

    auto prefab = Object::CreateDetached("Jingle");
    auto* templateSource = prefab->AddComponent<AudioSource>();
    templateSource->SetClip(clip_);
    templateSource->SetPlayOnAwake(true);
    // A detached template is not woken, so playOnAwake has no effect on it until it is
    // instantiated.
    EXPECT_FALSE(templateSource->isPlaying());
    const AudioSource* copy = runtime_.scene().Instantiate(*prefab)->GetComponent<AudioSource>();
    // The copy is already playing when Instantiate returns; no frame has to run first.
    EXPECT_TRUE(copy->isPlaying());
    Frames(30);
    EXPECT_FALSE(copy->isPlaying());
}

/// Writes the named values into a component's fields, as a data loader does.
class FieldWriter final : public FieldVisitor {
public:
    // The transparent comparator lets find take the visitor's string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, float, std::less<>> floats;
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    // A field whose name is not in the map keeps its value, so a test sets just the fields it
    // names.
    void Visit(std::string_view name, float& value) override {
        if (auto it = floats.find(name); it != floats.end()) value = it->second;
    }
    void Visit(std::string_view name, std::string& value) override {
        if (auto it = strings.find(name); it != strings.end()) value = it->second;
    }
    void Visit(std::string_view, Vec2&) override {}
    void Visit(std::string_view, Vec3&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, EnumRef&) override {}
    void Visit(std::string_view, HandleRef) override {}
    void Visit(std::string_view, ListRef) override {}
};

TEST_F(AudioSourceTest, DataFieldsLoadTheClipByPathAndClampTheVolume) {
    SetAudioAssetsFolder(dir_.path().string());
    FieldWriter writer;
    writer.strings["clip"] = "Sounds/beep";
    writer.floats["volume"] = 1.5f;
    test::LogLines warnings(LogLevel::Warning);
    // Fields hands its values to the writer by reference and then acts on what was written: the
    // path is loaded as a clip, and 1.5 is clamped to 1 with one warning.
    source_->Fields(writer);
    ASSERT_NE(source_->clip(), nullptr);
    EXPECT_EQ(source_->clip()->resourcePath(), "Sounds/beep");
    EXPECT_EQ(source_->volume(), 1.0f);
    EXPECT_EQ(warnings.lines().size(), 1u);

    test::LogLines errors(LogLevel::Error);
    writer.strings["clip"] = "Sounds/none";
    source_->Fields(writer);
    // Visiting again with the same missing path must not report it a second time.
    source_->Fields(writer);
    EXPECT_EQ(source_->clip(), nullptr);
    EXPECT_EQ(errors.lines().size(), 1u);
    SetAudioAssetsFolder(HANDHOLD_ASSETS_DIR);
}

TEST(AudioSystem, HeadlessRuntimeNeverOpensADevice) {
    Runtime runtime;
    // The headless runtime overrides the request in openDevice.
    auto& audio = runtime.AddSystem(std::make_unique<AudioSystem>(AudioSystemDef{.openDevice = true}));
    EXPECT_FALSE(audio.hasDevice());
}

}  // namespace
}  // namespace engine
