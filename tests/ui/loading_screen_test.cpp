// The fake loading: the bar follows its curve over the scene-set duration in scaled time, then hands
// over to gameplay on the current level.
#include <gtest/gtest.h>

#include <vector>

#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/level.h"
#include "engine/tween/ease.h"
#include "game/game_manager.h"
#include "tests/ui/screens_fixture.h"

namespace screens_test {
namespace {

class LoadingScreenTest : public ScreensFixture {};

TEST_F(LoadingScreenTest, FillsAlongItsCurveThenHandsOverToTheCurrentLevel) {
    EXPECT_EQ(loading().duration, LoadingScreen::kDefaultDuration);
    loading().duration = 1;  // before its first frame, as a quick-start scene would set it
    Frames(31);
    // 30 frames of 1/60 s have been added when the 31st draws.
    EXPECT_NEAR(loading().slider->GetFillAmount(), engine::EvaluateEase(loading().animationCurve, 0.5f), 1e-4);
    Frames(29);
    EXPECT_EQ(views().GetViewState(), ViewState::None) << "still loading at 59/60 s";
    EXPECT_FALSE(LoadingScreen::isLoadingComplete);
    Frames(3);
    EXPECT_TRUE(LoadingScreen::isLoadingComplete);
    EXPECT_EQ(views().GetViewState(), ViewState::GamePlay);
    EXPECT_FALSE(loading().container->activeSelf());
    EXPECT_GT(loading().slider->GetFillAmount(), 0.99f);
    EXPECT_EQ(Count("Level 1 loaded"), 1);
}

TEST_F(LoadingScreenTest, TheFirstGameplayFrameShowsTheLevelComplete) {
    loading().duration = 0.5f;
    while (Count("Level 1 loaded") == 0 && engine::Time::frameCount() < 120) Frames(1);
    ASSERT_TRUE(ExpectLevelLoaded(1));
    // The frame that loaded the level is the one drawn next: everything in it has started and run
    // its first update, so the arms are drawn, held nodes hide their free rings, finish nodes are green.
    std::vector<engine::Component*> parts;
    level()->object().GetComponentsInChildren<engine::Component>(parts);
    for (const engine::Component* c : parts) {
        if (!c->isActiveAndEnabled()) continue;
        EXPECT_TRUE(c->hasStarted()) << c->object().name() << " has not started";
    }
    for (const auto& h : level()->listNodes) {
        const Node& node = *h.Get();
        EXPECT_EQ(node.render->enabled(), !node.HasHand()) << node.object().name();
    }
    const engine::LineRenderer& arm = *level()->GetPlayerController()->leftRenderer.Get();
    ASSERT_EQ(arm.positionCount(), 2);
    EXPECT_NE(arm.GetPosition(0), arm.GetPosition(1));
}

TEST_F(LoadingScreenTest, TheBarStandsStillWhileTheGameIsPaused) {
    Frames(30);
    engine::Time::SetTimeScale(0);
    Frames(1);  // draws the time added by the last running frame
    const float fill = loading().slider->GetFillAmount();
    Frames(120);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(loading().slider->GetFillAmount(), fill);
    Frames(2);
    EXPECT_GT(loading().slider->GetFillAmount(), fill);
}

}  // namespace
}  // namespace screens_test
