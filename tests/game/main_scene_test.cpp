/*
 * Builds the real main scene without a sound device and checks how its long-lived objects are
 * wired, when loading gives way to gameplay, and that the level count fits the files on disk. The
 * fixture prepares preferences, component types and engine systems, and each test then calls
 * BuildMainScene itself. Only the loading test runs frames; the others look at the scene as it
 * stands right after building.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/prefs.h"
#include "engine/register_engine_components.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level_loader.h"
#include "app/main_scene.h"
#include "game/register_game_components.h"
#include "ui/loading_screen.h"
#include "ui/rating/rate_controller.h"
#include "ui/view_controller.h"
#include "tests/support/log_capture.h"

namespace {

class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller, managers and loading flag are reached through static members, which
        // outlive one test's runtime, so they are reset before a new scene is built.
        ResetMainSceneReferences();
        // Preferences kept in memory start empty, so neither saved progress on the machine nor an
        // earlier test can change which level is current.
        engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
        engine::RegisterEngineComponents();
        RegisterGameComponents();
        runtime_.AddSystem(std::make_unique<engine::TweenManager>());
        engine::AudioSystemDef audio;
        audio.openDevice = false;
        runtime_.AddSystem(std::make_unique<engine::AudioSystem>(audio));
    }
    // TearDown runs before the fixture's members are destroyed, so the preferences are reset while
    // the runtime still exists.
    void TearDown() override {
        engine::Prefs::Reset();
    }

    engine::Runtime runtime_;
    // Being a member, the capture is in place before SetUp runs. It is declared after the runtime
    // and so is destroyed before it.
    testsupport::ScopedLogCapture log_;
};

TEST_F(MainSceneTest, BuildsTheLongLivedObjectsWiredAsTheirCreationStepsExpect) {
    BuildMainScene(runtime_.scene());
    EXPECT_THAT(log_.Warnings(), ::testing::IsEmpty());
    EXPECT_THAT(log_.Errors(), ::testing::IsEmpty());

    GameController* gc = GameController::Instance.Get();
    ASSERT_NE(gc, nullptr);
    EXPECT_NE(gc->_loadLevel.Get(), nullptr) << "the loader sits on the controller's object";
    EXPECT_GT(gc->GetLimitArmLength(), 0);
    EXPECT_EQ(gc->defaultCameraPosition, engine::Camera::main()->transform().position());
    // A template is active itself but sits under an inactive parent, which is why the two flags
    // differ. Switching the template itself off would stop it as well, but its copies would then
    // start inactive.
    for (const auto* vfx : {&gc->trapHitVfx, &gc->brokenTrapVfx, &gc->getItemVfx}) {
        ASSERT_TRUE(*vfx);
        EXPECT_FALSE((*vfx)->activeInHierarchy()) << "templates never run";
        EXPECT_TRUE((*vfx)->activeSelf()) << "so their copies start active";
    }
    ASSERT_TRUE(gc->winVfx);
    // Unlike the templates, the win effect is switched off on its own object.
    EXPECT_FALSE(gc->winVfx->activeSelf());

    GameManager* gm = GameManager::Instance();
    ViewController* views = gm->GetViewController();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->GetViewState(), ViewState::None);
    EXPECT_FALSE(views->gamePlay->activeSelf()) << "the views start hidden behind the loading screen";
    EXPECT_TRUE(views->loading->object().activeInHierarchy());
    EXPECT_NE(RateController::instance.Get(), nullptr);

    SoundManager* sm = SoundManager::Instance();
    EXPECT_EQ(sm->sfxSourcePool.size(), 5u);
    ASSERT_TRUE(sm->winSound.clip);
    EXPECT_EQ(sm->winSound.clip->name(), "win");
    EXPECT_EQ(sm->screamSounds.size(), 4u);
    ASSERT_TRUE(sm->musicGamePlay.clip);
    EXPECT_TRUE(sm->bgmAudioSource);
    EXPECT_TRUE(sm->envAudioSource);
}

TEST_F(MainSceneTest, TheLoadingScreenHandsOverToTheCurrentLevelAfterTenSeconds) {
    BuildMainScene(runtime_.scene());
    // 600 frames of 1/60 s make up the ten seconds, and loading must still be unfinished after
    // them. The single frame that follows completes it and switches to gameplay.
    for (int i = 0; i < 600; ++i) runtime_.Frame(1.0 / 60);
    ViewController* views = GameManager::Instance()->GetViewController();
    EXPECT_EQ(views->GetViewState(), ViewState::None);
    EXPECT_FALSE(LoadingScreen::isLoadingComplete);
    runtime_.Frame(1.0 / 60);
    EXPECT_TRUE(LoadingScreen::isLoadingComplete);
    EXPECT_EQ(views->GetViewState(), ViewState::GamePlay);
    EXPECT_TRUE(views->gamePlay->activeSelf());
    EXPECT_TRUE(SoundManager::Instance()->bgmAudioSource->isPlaying()) << "the gameplay music";
}

}  // namespace

namespace {

TEST_F(MainSceneTest, TheLevelCountIsTheNumberOfShippedLevelFiles) {
    BuildMainScene(runtime_.scene());
    const GameController* controller = GameController::Instance.Get();
    ASSERT_NE(controller, nullptr);
    int files = 0;
    // Counts upward from Level1.json and stops at the first missing number. With files 1 to 5
    // present, the check for Level6.json fails and the count is 5; a file after a gap would not be
    // counted.
    while (std::filesystem::exists(engine::Resources::Root() / (LoadLevel::LevelResourcePath(files + 1) + ".json"))) {
        ++files;
    }
    // The lower bound keeps the comparison below from passing on zero levels, as it could if the
    // resource root held no level files.
    EXPECT_GE(files, 5);
    EXPECT_EQ(controller->GetMaxNumLevel(), files) << "Next on the last level must not ask for a missing file";
}

}  // namespace
