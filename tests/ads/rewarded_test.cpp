// Rewarded ads as the game sees them through PrivateAdManager: the callback sequence for each way an
// ad can end, a reward only on true, and the "No Ads Available" toast on every false.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/private_ad_manager.h"
#include "game/data_manager.h"
#include "services/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

// How the test gets out of an open ad: Close watches it for its duration and then closes it, Skip
// taps ButtonSkipAd as soon as it is up.
enum class Leave { Close, Skip };

// One row of the table below. The rows are filled by position, so a new or moved field has to be
// carried through all of them. The defaults describe an ad that loads, opens, rewards before its
// close and is watched to the end.
struct RewardedCase {
    const char* name;
    bool fill = true;
    bool showFails = false;
    services::RewardTiming reward = services::RewardTiming::BeforeClose;
    Leave leave = Leave::Close;
    // The values the callback has to receive, in order; left empty, it would mean that the
    // callback is not called.
    std::vector<bool> answers;
};

class RewardedTest : public AdsFixture, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedTest, CallsBackAsTheAdEndedAndShowsTheToastOnEveryFalse) {
    const RewardedCase& c = GetParam();
    settings.mediation.rewarded.fill = c.fill;
    settings.mediation.rewarded.showFails = c.showFails;
    settings.mediation.rewarded.reward = c.reward;
    Relaunch();
    ASSERT_TRUE(UntilGameplay());
    Seconds(1);

    std::vector<bool> answers;
    // Each call is appended, so a repeated or an extra callback fails the comparison below as well
    // as a wrong value.
    PrivateAdManager::ShowRewarded([&](bool ok) { answers.push_back(ok); });
    Frames(2);
    // With no fill or a failing show no ad is up here, the row's leave has no effect, and the
    // callback must have come within the two frames above.
    if (services::FullScreenAds::Get().IsUp()) {
        if (c.leave == Leave::Skip) {
            ASSERT_TRUE(Tap("ButtonSkipAd"));
        } else {
            EXPECT_FALSE(Tappable("ButtonCloseAd")) << "no close before the ad's duration";
            ASSERT_TRUE(WatchAndClose());
        }
        Frames(2);
    }
    EXPECT_EQ(answers, c.answers);
    // One false is enough, even when a true follows: RewardAfterClose expects {false, true}, so
    // its toast is still showing although the reward was given.
    const bool anyFalse = std::count(c.answers.begin(), c.answers.end(), false) > 0;
    EXPECT_EQ(views().notify->isShow, anyFalse);
    if (anyFalse) {
        EXPECT_EQ(views().notify->txtNotify->text, "No Ads Available");
    }
    EXPECT_FALSE(services::FullScreenAds::Get().IsUp());
}

using services::RewardTiming;
// Each row's name becomes the end of its test's name, so names must be unique and hold only
// letters, digits and underscores. In RewardAfterClose the close comes before the reward: the
// callback gets false at the close and true when the reward arrives.
INSTANTIATE_TEST_SUITE_P(
    Endings, RewardedTest,
    ::testing::Values(RewardedCase{"NotAvailable", false, false, RewardTiming::BeforeClose, Leave::Close, {false}},
                      RewardedCase{"RewardBeforeClose", true, false, RewardTiming::BeforeClose, Leave::Close, {true}},
                      RewardedCase{
                          "RewardAfterClose", true, false, RewardTiming::AfterClose, Leave::Close, {false, true}},
                      RewardedCase{"NoReward", true, false, RewardTiming::None, Leave::Close, {false}},
                      RewardedCase{"Skipped", true, false, RewardTiming::BeforeClose, Leave::Skip, {false}},
                      RewardedCase{"ShowFails", true, true, RewardTiming::BeforeClose, Leave::Close, {false}}),
    [](const auto& row) { return std::string(row.param.name); });

using RewardedButtonsTest = AdsFixture;

TEST_F(RewardedButtonsTest, HintShowsTheAdOverlayAndTheHintOnlyAfterTheAdIsWatched) {
    DataManager::SetHighestLevel(2);  // level 1 shows its first hint by itself
    Relaunch();
    ASSERT_TRUE(UntilGameplay());
    ASSERT_EQ(Count("Level 2 loaded"), 1);
    Seconds(1);
    ASSERT_TRUE(Tap("ButtonHint"));
    Frames(2);
    ASSERT_TRUE(services::FullScreenAds::Get().IsUp());
    // Without a number this matches whichever step is logged, so no part of the hint may have
    // started; after the ad, the check below asks for step 0 exactly once.
    EXPECT_EQ(Count("On Hint step"), 0);
    EXPECT_FALSE(Tappable("ButtonHint")) << "the overlay covers the HUD";
    ASSERT_TRUE(WatchAndClose());
    Frames(2);
    EXPECT_EQ(Count("On Hint step = 0"), 1);
    // The toast goes with a false answer, so a watched ad must leave it hidden.
    EXPECT_FALSE(views().notify->isShow);
}

TEST_F(RewardedButtonsTest, SkipGrantsTheNextLevelOnlyOnceTheAdIsWatched) {
    ASSERT_TRUE(UntilGameplay());
    Seconds(1);
    ASSERT_TRUE(Tap("ButtonSkip"));
    Frames(2);
    ASSERT_TRUE(services::FullScreenAds::Get().IsUp());
    // ButtonSkipAd belongs to the ad and ends the video; ButtonSkip, tapped above, is the game's
    // own button that asks for the next level.
    ASSERT_TRUE(Tap("ButtonSkipAd")) << "leaving the video early";
    Frames(2);
    EXPECT_EQ(Count("Level 2 loaded"), 0) << "a skipped video earns no skip";
    Seconds(2);
    // The same run asks again, which shows that a video left early does not use up the offer.
    ASSERT_TRUE(Tap("ButtonSkip"));
    Frames(2);
    ASSERT_TRUE(WatchAndClose());
    Frames(2);
    EXPECT_EQ(Count("Level 2 loaded"), 1);
}

TEST_F(RewardedButtonsTest, AReviveAdFreezesTheReviveCountdownAndAWatchedOneRevives) {
    ASSERT_TRUE(UntilGameplay());
    Seconds(1);
    std::vector<bool> outcomes;
    views().OpenRevive([&](bool revived) { outcomes.push_back(revived); });
    Seconds(0.5f);
    ASSERT_TRUE(Tap("ButtonRevive"));
    Frames(2);
    ASSERT_TRUE(services::FullScreenAds::Get().IsUp());
    Seconds(8);  // longer than the popup's countdown: the game stands still behind the ad
    // Neither result may have arrived: a false would mean that the countdown ran out behind the
    // ad, a true that the revive came before the ad was watched.
    EXPECT_TRUE(outcomes.empty());
    ASSERT_TRUE(WatchAndClose());
    Frames(2);
    // Comparing the whole vector also requires that the popup reports once, with no late false
    // from its countdown.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
}

}  // namespace
}  // namespace ads_test
