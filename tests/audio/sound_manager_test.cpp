/*
 * Tests the sound manager on a real audio system that opens no output device. Stepping the runtime
 * by fixed frames moves playback on, so the tests can compare positions, volumes and clip names
 * exactly or nearly so. Effects share a pool of five sources, while ambience and music have one
 * source each, and the tests check how switching sound or music off treats each group. The sound
 * switch is kept in the preferences, which are replaced for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/prefs.h"
#include "game/data_manager.h"
#include "tests/support/log_capture.h"

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the instance left by the previous test before a new manager is added to this
        // test's scene.
        SoundManager::ResetInstance();
        // An in-memory store keeps a switch turned off in one test from reaching the next one or
        // the disk.
        engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
        engine::AudioSystemDef def;
        def.openDevice = false;
        runtime_.AddSystem(std::make_unique<engine::AudioSystem>(def));
        engine::Object* o = runtime_.scene().CreateObject("SoundManager");
        sm_ = o->AddComponent<SoundManager>();
        sm_->envAudioSource = runtime_.scene().CreateObject("Environment", o)->AddComponent<engine::AudioSource>();
    }
    void TearDown() override {
        engine::Prefs::Reset();
    }
    /// A clip of the music file (long enough to be still playing) under its own name.
    static Clip Named(const std::string& name) {
        // Every clip has the same audio, so the tests can tell them apart only by the name given
        // here.
        return engine::AudioClip::Load(std::string(HANDHOLD_SOURCE_DIR) + "/assets/Sounds/Music/gameplay.wav", name);
    }
    // Counts the effect pool only; the ambience and music sources are left out.
    int Playing() const {
        int n = 0;
        for (const auto& s : sm_->sfxSourcePool) n += s->isPlaying() ? 1 : 0;
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime_.Frame(1.0 / 60);
    }

    engine::Runtime runtime_;
    // Not owned here: the component belongs to an object in the runtime's scene.
    SoundManager* sm_ = nullptr;
    testsupport::ScopedLogCapture log_;
};

TEST_F(SoundManagerTest, TheSameEffectRestartsOnTheSourceThatPlayedIt) {
    ASSERT_EQ(sm_->sfxSourcePool.size(), 5u);
    const Clip win = Named("win");
    sm_->PlaySFX(win, 1);
    Frames(30);
    engine::AudioSource* first = sm_->sfxSourcePool[0].Get();
    // 30 frames are 0.5 s of playback; 0.4 leaves some slack for how the position advances.
    EXPECT_GT(first->time(), 0.4f);
    sm_->PlaySFX(Named("win"), 1);  // another clip object of the same name
    EXPECT_EQ(Playing(), 1) << "an effect never overlaps itself";
    EXPECT_FLOAT_EQ(first->time(), 0) << "it starts again from the beginning";
    sm_->StopSfx(Named("nothing"));
    EXPECT_TRUE(first->isPlaying()) << "stopping a clip no source holds does nothing";
    sm_->StopSfx(win);
    EXPECT_FALSE(first->isPlaying());
}

TEST_F(SoundManagerTest, ASixthEffectStealsTheFirstSourceWithOneWarning) {
    const std::vector<std::string> names{"a", "b", "c", "d", "e"};
    // Five different names fill the five sources, since a repeated name would reuse its source.
    for (const auto& n : names) sm_->PlaySFX(Named(n), 1);
    EXPECT_EQ(Playing(), 5);
    EXPECT_TRUE(log_.Warnings().empty());
    sm_->PlaySFX(Named("f"), 1);
    // Comparing the whole list proves that there was exactly one warning, on the sixth effect.
    EXPECT_EQ(log_.Warnings(), (std::vector<std::string>{"Audio Source Pool passed limit of 5, stealing sound from first source"}));
    EXPECT_EQ(sm_->sfxSourcePool[0]->clip()->name(), "f");
    EXPECT_EQ(sm_->sfxSourcePool[1]->clip()->name(), "b");
    EXPECT_EQ(Playing(), 5);
}

TEST_F(SoundManagerTest, SoundOffStopsEffectsButOnlySilencesTheAmbience) {
    sm_->PlaySFX(Named("win"), 1);
    sm_->PlayEnvironmentSound(Named("wind"), true, 1);
    Frames(30);
    DataManager::SetSoundStatus(false);
    sm_->ToggleSound(false);
    // Effects are stopped for good, while the ambience below keeps playing at volume 0 so that it
    // can come back where it was.
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(sm_->envAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(sm_->envAudioSource->volume(), 0);
    sm_->PlaySFX(Named("lose"), 1);
    sm_->PlayEnvironmentSound(Named("rain"), true, 1);
    EXPECT_EQ(Playing(), 0) << "new effects do nothing while sound is off";
    // The clip is still the old one, so a request made while sound is off is dropped and not
    // loaded silently.
    EXPECT_EQ(sm_->envAudioSource->clip()->name(), "wind");

    // No frame runs between this reading and the check below, so the position must be equal; a
    // restart would set it to 0.
    const float before = sm_->envAudioSource->time();
    DataManager::SetSoundStatus(true);
    sm_->ToggleSound(true);
    EXPECT_FLOAT_EQ(sm_->envAudioSource->volume(), 1);
    EXPECT_FLOAT_EQ(sm_->envAudioSource->time(), before) << "audible again without a restart";
}

TEST_F(SoundManagerTest, MusicOffOnlyTurnsTheMusicDown) {
    // SetUp assigns only the ambience source, so this test supplies the music source itself.
    sm_->bgmAudioSource = runtime_.scene().CreateObject("Music")->AddComponent<engine::AudioSource>();
    // Music is turned off before the track starts, so this covers a track that begins silent as
    // well as one that is faded back in by the switch.
    sm_->ToggleMusic(false);
    sm_->PlayBGM(Named("theme"), true);
    EXPECT_TRUE(sm_->bgmAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(sm_->bgmAudioSource->volume(), 0);
    Frames(10);
    sm_->ToggleMusic(true);
    EXPECT_FLOAT_EQ(sm_->bgmAudioSource->volume(), 1);
    // The ten frames ran at volume 0, so a position above 0 shows that the track moved on while
    // silent.
    EXPECT_GT(sm_->bgmAudioSource->time(), 0) << "mid-track";
}

TEST_F(SoundManagerTest, ARandomClipCanBeEveryClipOfItsList) {
    std::vector<engine::AudioClipRef> screams(4);
    const std::vector<std::string> names{"aah", "waah", "whoa", "yaah"};
    for (size_t i = 0; i < names.size(); ++i) screams[i].Set(Named(names[i]));
    engine::Log::EnableTrace("audio");
    // With four equally likely clips, the chance of missing a given one in 200 picks is 0.75^200,
    // about 1e-25, so the test doesn't fail by bad luck.
    for (int i = 0; i < 200; ++i) sm_->PlayRandomAudioClip(screams, 1);
    engine::Log::DisableAllTraces();
    for (const std::string& name : names) {
        // The text before the name and the space after it make the match cover the whole name, so
        // "waah" isn't counted as "aah".
        EXPECT_GT(log_.Count("audio play " + name + " "), 0) << name << " was never picked";
    }
    EXPECT_EQ(log_.Count("audio play "), 200);
}

}  // namespace
