// The fake loading: the bar follows its curve over the scene-set duration in scaled time, then hands
// over to gameplay on the current level.
#include <gtest/gtest.h>

#include "engine/core/time.h"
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
