// Coming back to the app: the resume interstitial's rules; and the app-open ad at launch, at most
// once per run, by the first-launch and "show_open_ads" rules.
#include <gtest/gtest.h>

#include "ads/private_ad_manager.h"
#include "engine/core/runtime.h"
#include "engine/prefs/prefs.h"
#include "game/data_manager.h"
#include "services/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"
#include "ui/loading_screen.h"

namespace ads_test {
namespace {

// Each test drives the game through LeaveAndComeBack, which also closes the ad it finds, so the
// calls of a test can follow one another with no ad left up.
class ResumeTest : public AdsFixture {
protected:
    /// The app goes to the background and comes back; true when a resume interstitial opened.
    bool LeaveAndComeBack() {
        engine::Runtime::Current().SetFocus(false);
        Frames(10);
        engine::Runtime::Current().SetFocus(true);
        // The resume ad gets 0.6 seconds to open. One that opened later would be reported as false
        // and stay up.
        Seconds(0.6f);
        // Read before the close, because WatchAndClose takes the ad down and the answer would then
        // be false.
        const bool shown = services::FullScreenAds::Get().IsUp();
        if (shown) WatchAndClose();
        Frames(2);
        return shown;
    }
};

TEST_F(ResumeTest, TheFirstReturnShowsNoneThenEveryReturnDoesFromLevelTwoOn) {
    DataManager::SetHighestLevel(2);
    Relaunch();
    ASSERT_TRUE(UntilGameplay());
    ASSERT_TRUE(Until("DefaultInterstitial ready", 2));
    EXPECT_FALSE(LeaveAndComeBack()) << "the mediation start skips the first return";
    EXPECT_TRUE(LeaveAndComeBack()) << "a resume ignores the interval";
    // An earlier ready line is already in the log, so the wait counts from the frame of the close
    // and asks for a newly loaded ad.
    ASSERT_TRUE(Until("DefaultInterstitial ready", 2, FrameOf("DefaultInterstitial closed")));
    EXPECT_TRUE(LeaveAndComeBack());
}

TEST_F(ResumeTest, HighestLevelOneNeverGetsOne) {
    ASSERT_TRUE(UntilGameplay());
    ASSERT_TRUE(Until("DefaultInterstitial ready", 2));
    EXPECT_FALSE(LeaveAndComeBack());
    // The first return shows nothing at higher levels either, so this second one is what tests the
    // level rule.
    EXPECT_FALSE(LeaveAndComeBack());
}

TEST_F(ResumeTest, FocusChangesWhileAnAdIsUpStartNoCheck) {
    DataManager::SetHighestLevel(2);
    // With no interval to wait out, ShowInter below can open its ad at once. Like the level, it
    // has to be set before Relaunch.
    settings.remoteConfig.values["ads_interval"] = 0.0;
    Relaunch();
    ASSERT_TRUE(UntilGameplay());
    ASSERT_TRUE(Until("DefaultInterstitial ready", 2));
    // Uses up the first return, which shows none, so that a check started by the later focus
    // changes would be free to open an ad.
    EXPECT_FALSE(LeaveAndComeBack());
    PrivateAdManager::ShowInter(false, nullptr);
    Frames(2);
    ASSERT_TRUE(services::FullScreenAds::Get().IsUp());
    engine::Runtime::Current().SetFocus(true);  // the window comes back while the ad is up
    engine::Runtime::Current().SetFocus(false);
    ASSERT_TRUE(WatchAndClose());
    // One second is longer than the 0.6 seconds LeaveAndComeBack allows, so a second interstitial
    // would be in the count by now.
    Seconds(1);
    EXPECT_EQ(Count("Interstitial OnAdOpened"), 1)
        << "neither the ad's own focus changes nor those while it was up started one";
}

class AppOpenTest : public AdsFixture {
protected:
    // Stores the value that a first launch leaves behind, then starts again. Settings have to be
    // changed before this call to take part in the launch.
    void SecondLaunch() {
        engine::Prefs::Get().SetInt("IS_NEW_USER", 0);
        Relaunch();
    }
};

TEST_F(AppOpenTest, TheFirstLaunchShowsNoneAndEndsTheLoadingScreenEarly) {
    ASSERT_TRUE(UntilGameplay(3)) << "well before the loading screen's ten seconds";
    EXPECT_EQ(Count("AOA aaaaa"), 1);
    // The fallback of 1 makes a key that was not stored fail the check.
    EXPECT_EQ(engine::Prefs::Get().GetInt("IS_NEW_USER", 1), 0);
    Seconds(5);
    EXPECT_EQ(Count("App open ad full screen content opened"), 0);
}

TEST_F(AppOpenTest, ALaterLaunchShowsOneOverTheLoadingScreenAndItsCloseOpensGameplay) {
    SecondLaunch();
    ASSERT_TRUE(Until("App open ad full screen content opened", 5));
    EXPECT_TRUE(LoadingScreen::isLoadingComplete) << "the ad's opening marks the loading done";
    EXPECT_EQ(Count("Level 1 loaded"), 0) << "gameplay waits for the close";
    ASSERT_TRUE(WatchAndClose());
    Frames(2);
    EXPECT_EQ(Count("Level 1 loaded"), 1);
    // A later return to the app never shows another.
    engine::Runtime::Current().SetFocus(false);
    Frames(5);
    engine::Runtime::Current().SetFocus(true);
    Seconds(3);
    // The count covers the launch too: 1 is the ad already closed above, and a second ad would
    // make it 2.
    EXPECT_EQ(Count("App open ad full screen content opened"), 1);
}

TEST_F(AppOpenTest, AnAdLoadedAfterTheLoadingScreenEndedIsNotShown) {
    // The latency of 12 outlasts the loading screen's ten seconds, so the screen ends first; the
    // wait of 15 below leaves room for the late ad.
    settings.network2.appOpen.loadLatency = 12;
    SecondLaunch();
    ASSERT_TRUE(Until("AOA: Loading done, cancel AOA", 15));
    EXPECT_FALSE(services::FullScreenAds::Get().IsUp());
}

TEST_F(AppOpenTest, ShowOpenAdsOffEndsTheLoadingScreenAtTheCheck) {
    settings.remoteConfig.values["show_open_ads"] = false;
    SecondLaunch();
    ASSERT_TRUE(UntilGameplay(3));
    EXPECT_EQ(Count("AOA bbbbbb"), 1);
    // Together with the line above: the check was reached and ended there, before a load was asked
    // for.
    EXPECT_EQ(Count("AOA: Loading the app open ad."), 0);
}

TEST_F(AppOpenTest, AFailedLoadEndsTheLoadingScreenAtOnce) {
    settings.network2.appOpen.fill = false;
    SecondLaunch();
    // Three seconds is well under the full ten of the loading screen, so passing means that the
    // failure itself ended it.
    ASSERT_TRUE(UntilGameplay(3));
    EXPECT_EQ(Count("app open ad failed to load an ad with error : No fill"), 1);
}

}  // namespace
}  // namespace ads_test
