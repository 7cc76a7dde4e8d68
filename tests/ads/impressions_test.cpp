// Paid impressions that come before analytics is ready wait, and go out in arrival order once it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/private_ad_manager.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

using ImpressionsTest = AdsFixture;

TEST_F(ImpressionsTest, ImpressionsBeforeAnalyticsIsReadyAreSentInOrderWhenItIs) {
    settings.analytics.readyLatency = 30;
    Relaunch();
    ASSERT_TRUE(UntilGameplay());  // the loading screen's own ten seconds: no remote read yet
    Seconds(1);                    // the banner's impression
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Until("DefaultRewardedVideo available", 3, FrameOf("DefaultRewardedVideo closed")));
        PrivateAdManager::ShowRewarded([](bool) {});
        Frames(2);
        ASSERT_TRUE(WatchAndClose());
        Frames(2);
    }
    EXPECT_EQ(Count("analytics ad_impression"), 0);
    EXPECT_EQ(Count("revenue house"), 3) << "the attribution reports go out at once";

    ASSERT_TRUE(Until("analytics ad_impression", 30));
    const std::vector<std::string> sent = log_.Containing("analytics ad_impression");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0].find("DefaultBanner"), std::string::npos);
    EXPECT_NE(sent[1].find("DefaultRewardedVideo"), std::string::npos);
    EXPECT_NE(sent[2].find("DefaultRewardedVideo"), std::string::npos);
    const std::vector<int64_t> frames = FramesOf("analytics ad_impression");
    EXPECT_EQ(frames.front(), frames.back()) << "all at once";
}

}  // namespace
}  // namespace ads_test
