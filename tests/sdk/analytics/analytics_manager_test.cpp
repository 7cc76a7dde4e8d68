// Analytics: events raised before the service is ready go out in order when it is, the session
// timers count scaled time, and the level and ad-count event names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/tracking_utils.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_test {
namespace {

using QuillorySDK::AnalyticsManager;

class AnalyticsTest : public SdkFixture {
protected:
    // Written in the constructor, so the empty list of remote defaults is in place before a test
    // calls Launch.
    AnalyticsTest() { WriteDefaults("[]"); }
    /// A launch whose analytics is ready two frames in.
    void LaunchReady() {
        services::ServicesSettings s;
        // With no latency, the two frames below are enough for readiness. Tests that use this
        // helper still assert IsReady before relying on it.
        s.analytics.readyLatency = 0;
        Launch(s);
        Frames(2);
    }
    /// The analytics events the service received, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const std::string& m : log_.Containing("analytics ")) {
            // The search also returns lines that hold the text further in, so rfind at position 0
            // keeps only those that start with it. Dropping the 10 characters of the prefix turns
            // "analytics win_level_003" into "win_level_003".
            if (m.rfind("analytics ", 0) == 0) out.push_back(m.substr(10));
        }
        return out;
    }
};

TEST_F(AnalyticsTest, EventsBeforeReadyAreSentInOrderWhenReadyThenAtOnce) {
    services::ServicesSettings s;
    // The one-second latency is about 60 frames. After 1 + 30 frames the service is still not
    // ready, and after 40 more, 71 in all, it is.
    s.analytics.readyLatency = 1;
    Launch(s);
    int raised = 0;
    // The comparison runs inside the callback, so it sees what had been sent at the moment of the
    // event. The raised counter proves that the callback ran, and ran once; without it the inner
    // check could be skipped unnoticed.
    AnalyticsManager::onAnalyticsInitSuccess.Subscribe([&] {
        ++raised;
        EXPECT_EQ(Sent(), (std::vector<std::string>{"start_level_003", "win_level_003", "start_level_004"}))
            << "the buffer goes out before the ready event";
    });
    TrackingUtils::PushStartLevelAnalytics(3);
    Frames(1);
    TrackingUtils::PushWinLevelAnalytics(3);
    TrackingUtils::PushStartLevelAnalytics(4);
    Frames(30);
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_TRUE(Sent().empty());
    Frames(40);
    EXPECT_TRUE(AnalyticsManager::IsReady());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(AnalyticsManager::Instance()->bufferedEvents().empty());
    TrackingUtils::PushWinLevelAnalytics(4);
    EXPECT_EQ(Sent().back(), "win_level_004") << "sent at once once ready";
    // Ten seconds past the two-minute mark, so the first session event is due and the five-minute
    // one is not.
    Seconds(130);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent.back(), "session_2m") << "session events come after the buffered ones";
}

TEST_F(AnalyticsTest, NeverReadyWhenTheDependencyCheckFails) {
    services::ServicesSettings s;
    // A failed dependency check keeps analytics from becoming ready, so the start event stays in
    // the buffer. The completed-level event takes the attribution path and is logged regardless.
    s.remoteConfig.dependencies = services::Dependencies::Unavailable;
    Launch(s);
    int raised = 0;
    AnalyticsManager::onAnalyticsInitSuccess.Subscribe([&] { ++raised; });
    TrackingUtils::PushStartLevelAnalytics(1);
    TrackingUtils::PushCompletedLevelAF(1);
    // Longer than two minutes, so a session timer that had started by mistake would have sent
    // session_2m by now.
    Seconds(150);
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Sent().empty()) << "no event and no session timer";
    EXPECT_EQ(AnalyticsManager::Instance()->bufferedEvents(), (std::vector<std::string>{"start_level_001"}));
    EXPECT_TRUE(log_.Contains("af completed_level_1")) << "attribution does not wait for analytics";
}

TEST_F(AnalyticsTest, SessionTimersCountScaledTimeOnly) {
    LaunchReady();
    ASSERT_TRUE(AnalyticsManager::IsReady());
    // Readiness came at most two frames earlier, which the tolerance of 2 below allows for.
    const int64_t ready = engine::Time::frameCount();
    engine::Time::SetTimeScale(0);
    Seconds(60);  // a frozen minute does not count
    engine::Time::SetTimeScale(1);
    Seconds(12 * 60);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, (std::vector<std::string>{"session_2m", "session_5m", "session_10m"}));
    const int64_t at2 = log_.FrameOf("analytics session_2m");
    // Real frames at 60 per second: 60 frozen seconds plus 120 counted ones give 10800 frames from
    // readiness to session_2m. From there to session_10m nothing is frozen, so the gap is 8
    // minutes, or 28800 frames.
    EXPECT_NEAR(static_cast<double>(at2 - ready), (60 + 120) * 60.0, 2);
    EXPECT_NEAR(static_cast<double>(log_.FrameOf("analytics session_10m") - at2), 8 * 60 * 60.0, 2);
}

TEST_F(AnalyticsTest, LevelAndAdCountEventNames) {
    LaunchReady();
    ASSERT_TRUE(AnalyticsManager::IsReady());
    // The rows sit on the edges of two ranges. Start and win events go out for levels 0 to 100 and
    // stop at 101; the attribution events go out for 1 to 20, so 0 and 21 send none. Level numbers
    // are padded to three digits in the analytics names only.
    const struct {
        int number;
        const char* start;  ///< "" when nothing is sent
        const char* completed;
        const char* interCount;
    } rows[] = {
        {0, "start_level_000", "", ""},
        {1, "start_level_001", "completed_level_1", "af_inters_displayed_1_times"},
        {7, "start_level_007", "completed_level_7", "af_inters_displayed_7_times"},
        {20, "start_level_020", "completed_level_20", "af_inters_displayed_20_times"},
        {21, "start_level_021", "", ""},
        {42, "start_level_042", "", ""},
        {100, "start_level_100", "", ""},
        {101, "", "", ""},
    };
    for (const auto& row : rows) {
        // Each row must see only its own lines, since the whole list is compared.
        log_.Clear();
        TrackingUtils::PushStartLevelAnalytics(row.number);
        TrackingUtils::PushWinLevelAnalytics(row.number);
        TrackingUtils::PushCompletedLevelAF(row.number);
        TrackingUtils::LogAFInterDisplayedTime(row.number);
        std::vector<std::string> expected;
        if (*row.start) {
            expected.push_back("analytics " + std::string(row.start));
            // Removing the six characters of "start_" leaves "level_007", which gives
            // "win_level_007" for level 7.
            expected.push_back("analytics win_" + std::string(row.start).substr(6));
        }
        if (*row.completed) expected.push_back("af " + std::string(row.completed));
        if (*row.interCount) expected.push_back("af " + std::string(row.interCount));
        std::vector<std::string> traced;
        // Both kinds of line go into one list in log order, so the comparison catches a missing
        // event, an extra one and a changed order alike.
        for (const std::string& m : log_.Messages()) {
            if (m.rfind("analytics ", 0) == 0 || m.rfind("af ", 0) == 0) traced.push_back(m);
        }
        EXPECT_EQ(traced, expected) << "level " << row.number;
    }
}

}  // namespace
}  // namespace sdk_test
