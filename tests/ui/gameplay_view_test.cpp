// The gameplay HUD: its level texts, Skip on all but the last level, the rewarded helpers and Back,
// and the rewards themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "sdk/analytics/analytics_manager.h"
#include "tests/support/scoped_ad_front.h"
#include "tests/ui/screens_fixture.h"
#include "ui/base_button.h"

namespace screens_test {
namespace {

// Plays level 2 through the fixture and checks what the HUD's buttons lead to. Taps go the whole
// way from button to ad request, with the result read from the log, the toast and the current
// level. The Skip and Hint rewards are also called directly, which leaves the ad out. Progress is
// stored before the level starts, and the ads and analytics traces are on before the first tap,
// since the counts rely on them.
class GameplayViewTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Log::EnableTrace("ads,analytics");
        DataManager::SetHighestLevel(2);
        ASSERT_TRUE(Play(2));
    }
};

TEST_F(GameplayViewTest, ShowsTheLevelAndOffersSkipOnAllButTheLastLevel) {
    EXPECT_EQ(hud().txtLevel->text, "Level 2");
    EXPECT_EQ(hud().txtTitle->text, level()->GetTitle());
    EXPECT_FALSE(level()->GetTitle().empty());
    EXPECT_TRUE(Tappable("ButtonSkip"));
    controller().maxLevel = 2;
    // The button's state is worked out in UpdateUI, so a changed maxLevel shows only after this
    // call.
    hud().UpdateUI();
    EXPECT_FALSE(Tappable("ButtonSkip")) << "nothing to skip to on the last level";
    EXPECT_TRUE(Tappable("ButtonHint") && Tappable("ButtonBreakTrap") && Tappable("ButtonBack"));
}

class HelperButtonTest : public GameplayViewTest, public ::testing::WithParamInterface<const char*> {};

// No ad front is installed here, so the request fails. The same level object and number show that
// nothing was skipped, and the missing hint line that no hint was given.
TEST_P(HelperButtonTest, AsksForARewardedAdAndAFailureOnlyShowsTheToast) {
    const Level* before = level();
    ASSERT_TRUE(Tap(GetParam()));
    EXPECT_EQ(Count("PrivateAdManager.ShowRewarded"), 1);
    EXPECT_EQ(level(), before);
    EXPECT_EQ(manager().currentLevel, 2);
    EXPECT_EQ(Count("On Hint"), 0);
    EXPECT_EQ(views().notify->txtNotify->text, "No Ads Available");
    EXPECT_TRUE(views().notify->isShow);
}

TEST_P(HelperButtonTest, DoesNothingWhileTheLevelSettlesItsEnd) {
    // Set by hand to hold the level in the state where its result is being decided. The tap still
    // lands; it is the action behind it that must not happen.
    level()->isCheckingEnd = true;
    ASSERT_TRUE(Tap(GetParam()));
    EXPECT_EQ(Count("PrivateAdManager.ShowRewarded"), 0);
    EXPECT_FALSE(views().notify->isShow);
}

TEST_F(GameplayViewTest, AnEarnedRewardGrantsTheHintWithoutAToast) {
    // Stands in for the ad service until the end of the test and counts the requests; true makes
    // the reward succeed.
    testsupport::ScopedAdFront ads(true);
    ASSERT_TRUE(Tap("ButtonHint"));
    EXPECT_EQ(ads.rewardeds, 1);
    EXPECT_EQ(Count("On Hint step = 0"), 1);
    EXPECT_FALSE(views().notify->isShow);
}

// The button name becomes the case name, so a failure tells which helper broke.
INSTANTIATE_TEST_SUITE_P(Helpers, HelperButtonTest, ::testing::Values("ButtonSkip", "ButtonHint", "ButtonBreakTrap"),
                         [](const auto& param) { return std::string(param.param); });

TEST_F(GameplayViewTest, BackLeavesTheLevelForTheLevelSelectAndAsksForAnInterstitial) {
    // The first tap is refused because of this flag. The same tap works once it is cleared, so the
    // count of one interstitial below belongs to the second tap alone.
    level()->isCheckingEnd = true;
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_NE(level(), nullptr) << "not while the level settles its end";
    level()->isCheckingEnd = false;
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel);
    EXPECT_EQ(Count("PrivateAdManager.ShowInter isResume false"), 1);
}

TEST_F(GameplayViewTest, TheSkipRewardCountsTheLevelAsWonAndLoadsTheNext) {
    // Skipping from level 2 loads level 3, so its data has to be there first.
    WriteLevel(game_test::StandardLevel(3));
    hud().DoSkip();
    const auto& buffered = QuillorySDK::AnalyticsManager::Instance()->bufferedEvents();
    // The event may have been logged already or still wait in the buffer. Adding both counts
    // accepts either place and still demands that it was recorded exactly once.
    EXPECT_EQ(Count("analytics win_level_002") + std::count(buffered.begin(), buffered.end(), "win_level_002"), 1);
    EXPECT_EQ(DataManager::GetHighestLevel(), 3);
    EXPECT_EQ(manager().currentLevel, 3);
    EXPECT_EQ(Count("Level 3 loaded"), 1);
}

TEST_F(GameplayViewTest, TheHintRewardShowsTheNextHintStep) {
    hud().DoHint();
    EXPECT_EQ(Count("On Hint step = 0"), 1);
}

}  // namespace
}  // namespace screens_test
