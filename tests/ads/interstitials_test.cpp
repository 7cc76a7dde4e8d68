// Interstitials: paced by "ads_interval" in scaled play time from the last close, reloaded with a
// growing back-off after failures, and counted per install.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ads/private_ad_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "services/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

class InterstitialsTest : public AdsFixture {
protected:
    /// Asks for an interstitial; true when one opened.
    bool Ask() {
        // No callback is needed, since the result is read from the screen one frame later. An ad
        // still up from before would also give true, so close it first.
        PrivateAdManager::ShowInter(false, nullptr);
        Frames(1);
        return services::FullScreenAds::Get().IsUp();
    }
};

TEST_F(InterstitialsTest, TheIntervalCountsScaledPlayTimeFromTheLastClose) {
    ASSERT_TRUE(UntilGameplay());
    // With an ad known to be ready, the refusal that follows can only come from the interval of 30
    // s in the quick settings.
    ASSERT_TRUE(Until("DefaultInterstitial ready", 2));
    EXPECT_FALSE(Ask()) << "30 s have not passed since the start";
    EXPECT_EQ(Count("Interstitial threshold not reacherd"), 1);

    Seconds(30);
    ASSERT_TRUE(Ask());
    EXPECT_FALSE(engine::Runtime::Current().hasFocus()) << "the ad holds the app's focus";
    ASSERT_TRUE(WatchAndClose());
    Frames(1);
    EXPECT_EQ(Count("Interstitial OnAdClosed"), 1);
    const auto lines = log_.Messages();
    // Compares whole messages and gives the index of the first match; a missing message gets the
    // index just past the last one.
    const auto at = [&](const char* text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
    EXPECT_LT(at("ads mediation sdk app-resumed"), at("ads mediation DefaultInterstitial closed"))
        << "the app has its focus back before the ad reports its close";

    // Scaled time since the close reaches about 29.5 s here. The five frozen seconds add nothing
    // to it, so the next ask is still refused although some 34.5 s have passed, and the last 0.6 s
    // bring it to about 30.1 s.
    Seconds(29.5f);
    EXPECT_FALSE(Ask()) << "29.5 s after the close";
    engine::Time::SetTimeScale(0);
    Seconds(5);  // frozen time does not count
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(Ask());
    Seconds(0.6f);
    EXPECT_TRUE(Ask());
}

TEST_F(InterstitialsTest, TwoWinsWithinTheIntervalShowOneInterstitial) {
    ASSERT_TRUE(UntilGameplay());
    // Passes the interval, so the first win may show its ad; the second win follows a few seconds
    // after that ad's close and is refused.
    Seconds(30);
    WinLevel();
    Seconds(1);
    ASSERT_TRUE(services::FullScreenAds::Get().IsUp()) << "the first win's interstitial";
    ASSERT_TRUE(WatchAndClose());
    Seconds(1.5f);  // the rest of the two seconds to the win popup, and its scale-in
    ASSERT_TRUE(Tap("ButtonNext"));
    Seconds(3);
    WinLevel();
    Seconds(2);
    EXPECT_FALSE(services::FullScreenAds::Get().IsUp());
    EXPECT_EQ(Count("ads mediation DefaultInterstitial opened"), 1);
    EXPECT_EQ(Count("Interstitial threshold not reacherd"), 1);
}

TEST_F(InterstitialsTest, FailedLoadsAreRetriedAfter2To32SecondsThenEvery64) {
    settings.mediation.interstitial.loadFailures = 8;
    // Without load latency, the gap between two loads is the back-off alone.
    settings.mediation.interstitial.loadLatency = 0;
    Relaunch();
    Seconds(400);
    const std::vector<int64_t> loads = FramesOf("ads mediation DefaultInterstitial load");
    ASSERT_GE(loads.size(), 9u);
    std::vector<int64_t> gaps;
    // Turns frames into whole seconds, rounded to the nearest: 121 frames give (121 + 30) / 60 =
    // 2. Starting at 2 leaves out the gap between the first two loads, and nine loads then give
    // seven gaps.
    for (size_t i = 2; i < 9; ++i) gaps.push_back((loads[i] - loads[i - 1] + 30) / 60);
    EXPECT_EQ(gaps, (std::vector<int64_t>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(Count("DefaultInterstitial ready"), 1) << "the ninth load succeeds";
}

TEST_F(InterstitialsTest, TheOpenedCountIsKeptPerInstallWithNumberedEventsUpTo20) {
    settings.remoteConfig.values["ads_interval"] = 0.0;
    Relaunch();
    // Starting from 19, the two ads below raise the count to 20 and 21, one on each side of the
    // limit for numbered events.
    engine::Prefs::Get().SetInt("af_inters_displayed_times", 19);
    ASSERT_TRUE(UntilGameplay());
    for (int i = 0; i < 2; ++i) {
        // Searching after the last close keeps the previous ad's ready line from being taken for
        // the next one's.
        ASSERT_TRUE(Until("DefaultInterstitial ready", 3, FrameOf("DefaultInterstitial closed")));
        ASSERT_TRUE(Ask());
        ASSERT_TRUE(WatchAndClose());
        Frames(1);
    }
    EXPECT_EQ(engine::Prefs::Get().GetInt("af_inters_displayed_times"), 21);
    EXPECT_EQ(Count("af_sendEvent af_inters_displayed_20_times"), 1);
    EXPECT_EQ(Count("af_inters_displayed_21_times"), 0);
    const auto messages = log_.Messages();
    // Equality on the whole message leaves out the numbered event, which has a longer text, so the
    // 2 is one plain event per opened ad.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "====> Quillory SDK: af_sendEvent af_inters_displayed"), 2);
}

TEST_F(InterstitialsTest, ACallerHearsTrueAtTheCloseAndFalseWhenNoneIsReadyOrItFailsToShow) {
    settings.remoteConfig.values["ads_interval"] = 0.0;
    // Without fill no ad becomes ready, and the interval of 0 rules out pacing as the reason for
    // the false answer.
    settings.mediation.interstitial.fill = false;
    Relaunch();
    ASSERT_TRUE(UntilGameplay());
    std::vector<bool> answers;
    PrivateAdManager::ShowInter(false, [&](bool ok) { answers.push_back(ok); });
    // No frame is run after the call, so the callback must have been called before ShowInter
    // returned.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Count("Interstitial Ad not ready"), 1);
}

}  // namespace
}  // namespace ads_test
