/*
 * Plays levels to their end in a headless game and checks the frame on which each consequence
 * lands. The tests force an outcome by dropping the character and calling the level's end checks,
 * then step frames and read the frame-stamped log. Delays in seconds are counted at 60 frames
 * each, so 1.5 s is 90 frames. Several tests stop one frame short of a deadline first, to show
 * that nothing came early.
 */
#include <gtest/gtest.h>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/line_renderer.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/hand_tutorial.h"
#include "game/key_config.h"
#include "game/level.h"
#include "level_elements/items/item.h"
#include "tests/game/game_fixture.h"
#include "ui/fade_scene.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/view_controller.h"

namespace {

using engine::Time;

/// An item that nothing collects.
class LooseItem : public Item {
    ENGINE_COMPONENT(LooseItem)
};

class EndOfGameTest : public game_test::GameFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it builds the session that the tests run in.
        GameFixture::SetUp();
        engine::Log::EnableTrace("ads");
    }
    /// Lets the character go as a release with no node in reach does; returns the frame it happened in.
    int64_t Fall() {
        // No frame passes between the drop and the return, so the result is the base from which
        // the tests count the delay.
        level()->GetPlayerController()->DropCharacter();
        level()->CheckEnd();
        return Time::frameCount();
    }
};

TEST_F(EndOfGameTest, AFallIsLostAfterTheDelayAndTheLevelReloadsTwoSecondsLater) {
    WriteLevel(game_test::StandardLevel());
    ASSERT_TRUE(StartGame(2));
    // Kept only to compare addresses after the reload, which replaces this copy.
    const Level* first = level();
    const int64_t drop = Fall();
    Frames(89);
    EXPECT_EQ(Count("On End Game Thua"), 0);
    Frames(1);
    EXPECT_EQ(FrameOf("On End Game Thua"), drop + 90) << "delayCheckingLose 1.5 s";
    EXPECT_FALSE(level()->GetPlayerController()->object().activeSelf()) << "the character is hidden";
    Frames(120);
    // An assertion that stops the test, since the next line indexes the second entry: the first
    // load is from StartGame, the second is the reload.
    ASSERT_EQ(FramesOf("Level 2 loaded").size(), 2u);
    EXPECT_EQ(FramesOf("Level 2 loaded")[1], drop + 90 + 120);
    EXPECT_EQ(FrameOf("PrivateAdManager.ShowInter"), drop + 90 + 120) << "interstitial right after the reload";
    EXPECT_NE(level(), first) << "a fresh copy";
    EXPECT_FALSE(level()->IsCheckingEnd());
    EXPECT_TRUE(controller().isLoadLevelDone);
    EXPECT_TRUE(controller().fadeScene->object().activeSelf()) << "the overlay fades out over the new copy";
    Frames(31);
    EXPECT_FALSE(controller().fadeScene->object().activeSelf());
}

TEST_F(EndOfGameTest, AWinAsksForAnAdAfterOneSecondAndSavesAndOpensThePopupAfterTwo) {
    WriteLevel(game_test::StandardLevel(1));
    ASSERT_TRUE(StartGame(1));
    level()->GetPlayerController()->DropCharacter();
    level()->CheckWin();
    const int64_t entered = Time::frameCount();
    Frames(60);
    EXPECT_EQ(FrameOf("On End Game Thang"), entered + 60) << "delayAtWinBox 1 s";
    const int64_t end = entered + 60;
    Frames(60);
    EXPECT_EQ(FrameOf("PrivateAdManager.ShowInter"), end + 60);
    // Stops at frame 60 + 60 + 59 = 179 after the win check, one short of the popup; the single
    // frame further down reaches 180.
    Frames(59);
    EXPECT_EQ(engine::Prefs::Get().GetInt(KeyConfig::KEY_HIGHEST_LEVEL, -1), -1) << "saved only with the popup";
    EXPECT_FALSE(controller().gameplayView->IsActivePopupWin());
    Frames(1);
    EXPECT_EQ(engine::Prefs::Get().GetInt(KeyConfig::KEY_HIGHEST_LEVEL, -1), 2);
    EXPECT_EQ(engine::Prefs::Get().GetInt(KeyConfig::KEY_MAX_LEVEL_PASS, -1), 1);
    EXPECT_TRUE(controller().gameplayView->IsActivePopupWin());
    // This text is part of both the win and the loss message, so the count covers either outcome.
    EXPECT_EQ(Count("On End Game"), 1) << "one end per copy";
}

TEST_F(EndOfGameTest, WinningWithAnItemMissingIsALoss) {
    WriteLevel(game_test::StandardLevel());
    ASSERT_TRUE(StartGame(2));
    // An item the character never touched.
    engine::Object* loose = level()->object().scene()->CreateObject("Loose", &level()->object());
    // Listing the item with the level makes it count as required, and nothing ever collects it.
    level()->items.emplace_back(loose->AddComponent<LooseItem>());
    level()->GetPlayerController()->DropCharacter();
    level()->CheckWin();
    // The loss shows up within the 60 frames of the win box delay, sooner than the 90 of a fall.
    Frames(60);
    EXPECT_EQ(Count("On End Game Thua"), 1);
}

TEST_F(EndOfGameTest, ReplayNextAndLevelsLeaveTheFinishedLevel) {
    // Both files must exist before the start, because the test moves on from level 2 to level 3.
    WriteLevel(game_test::StandardLevel(2));
    WriteLevel(game_test::StandardLevel(3));
    ASSERT_TRUE(StartGame(2));
    controller().OnResetLevel(false);
    EXPECT_EQ(Count("PrivateAdManager.ShowInter"), 0) << "Replay asks for no ad";
    EXPECT_EQ(Count("Level 2 loaded"), 2);
    manager().NextLevel();
    controller().OnNextLevel();
    EXPECT_EQ(Count("Level 3 loaded"), 1);
    controller().OnGoToSelectLevel();
    EXPECT_EQ(level(), nullptr) << "no level stays loaded";
    EXPECT_EQ(manager().GetViewController()->GetViewState(), ViewState::SelectLevel);
}

TEST_F(EndOfGameTest, ARoutinePendingAtUnloadNeverReachesTheNextCopy) {
    WriteLevel(game_test::StandardLevel());
    ASSERT_TRUE(StartGame(2));
    Fall();
    // 30 of the 90 frames have passed, so a surviving routine would fire 60 frames after the
    // reset, well inside the 200 frames stepped below.
    Frames(30);
    controller().OnResetLevel(false);
    Frames(200);
    EXPECT_EQ(Count("On End Game"), 0);
    EXPECT_FALSE(level()->IsCheckingEnd());
}

TEST_F(EndOfGameTest, LevelOneShowsItsHintHalfASecondAfterEveryLoadOnTheCopyThatStartedIt) {
    game_test::LevelDef spec = game_test::StandardLevel(1);
    spec.hintLines = {{{-1, 0}, {-1, 2}}, {{1, 0}, {1, 2}}};
    WriteLevel(spec);
    ASSERT_TRUE(StartGame(1));
    const int64_t firstLoad = FrameOf("Level 1 loaded");
    // The first copy's hint would be due at frame 30, 20 frames after this reset and within the 40
    // stepped later, so a leftover routine would show in the log.
    Frames(10);
    controller().OnResetLevel(false);  // the first copy goes before its hint is due
    const int64_t secondLoad = FramesOf("Level 1 loaded").back();
    Frames(40);
    // Comparing the whole list proves both that the hint came on time and that it came only once.
    EXPECT_EQ(FramesOf("On Hint step = 0"), (std::vector<int64_t>{secondLoad + 30}));
    EXPECT_NE(secondLoad + 30, firstLoad + 30);
    EXPECT_TRUE(level()->isHint);
    EXPECT_TRUE(level()->listLineHint[0]->object().activeSelf());
    EXPECT_FALSE(level()->listLineHint[1]->object().activeSelf());
    HandTutorial* icon = level()->handTutorial.Get();
    EXPECT_TRUE(icon->object().activeSelf()) << "the icon traces the 2-unit line in 0.25 s";
    // The trace takes 15 frames and began 30 frames after the load. The icon was checked 10 frames
    // in; 20 more take it past the end.
    Frames(20);
    EXPECT_FALSE(icon->object().activeSelf());
    // The icon is left at the last point of the first line, (-1, 2).
    EXPECT_NEAR(icon->transform().position().y, 2.0f, 1e-4f);
}

}  // namespace
