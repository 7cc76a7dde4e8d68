// The banners: the screen controller's choice by "show_collap_ad", the mediation strip docked under
// the HUD's buttons, the collapsible banner opening tall, collapsing, and asking again on its timer;
// and pictures of every ad screen.
#include <gtest/gtest.h>

#include "ads/private_ad_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "sdk/mediation/mediation_manager.h"
#include "services/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

using BannersTest = AdsFixture;

// False both for an object that is not in the scene and for one that is inactive or has an
// inactive parent, so an EXPECT_FALSE on it cannot tell these apart.
bool Shown(const char* name) {
    const engine::Object* o = engine::Runtime::Current().scene().Find(name);
    return o && o->activeInHierarchy();
}

TEST_F(BannersTest, TheMediationStripDocksUnderTheHudWhoseButtonsStayReachable) {
    ASSERT_TRUE(UntilGameplay());
    // The quick settings load a banner in 0.1 s, so one second leaves ample time for it to appear.
    Seconds(1);
    ASSERT_TRUE(Shown("BannerMediation"));
    EXPECT_FALSE(Shown("BannerCollapsibleTall"));
    for (const char* button : {"ButtonHint", "ButtonBreakTrap", "ButtonSkip", "ButtonBack"}) {
        EXPECT_TRUE(Tappable(button)) << button << " is covered";
    }
    ASSERT_TRUE(Tap("BannerMediation"));
    Frames(1);
    EXPECT_EQ(Count("Banner OnAdClicked"), 1);
    EXPECT_TRUE(QuillorySDK::MediationManager::IsSkipResumeAds) << "the return from the ad's page is no resume";
    Screenshot("banner_mediation.png");
}

TEST_F(BannersTest, TheCollapsibleBannerOpensTallCollapsesAndAsksAgainOnItsTimer) {
    settings.remoteConfig.values["show_collap_ad"] = true;
    // Written as 10.0 because RemoteValue holds numbers as double and has no integer alternative.
    // Both values are set before Relaunch, which is when the services receive them.
    settings.remoteConfig.values["time_reload_collap_ad"] = 10.0;
    Relaunch();
    ASSERT_TRUE(UntilGameplay());
    Seconds(1);
    EXPECT_FALSE(Shown("BannerMediation"));
    ASSERT_TRUE(Shown("BannerCollapsibleTall"));
    Screenshot("banner_collapsible.png");
    ASSERT_TRUE(Tap("ButtonCollapseBanner"));
    EXPECT_FALSE(Shown("BannerCollapsibleTall"));
    EXPECT_TRUE(Shown("BannerCollapsible"));
    EXPECT_TRUE(Tappable("ButtonHint"));
    // The requests made so far are the baseline, so the check after ten seconds sees just the one
    // the timer adds.
    const int requests = Count("ads network2 handhold-collapsible-banner load collapsible=bottom");
    Seconds(10);
    EXPECT_EQ(Count("ads network2 handhold-collapsible-banner load collapsible=bottom"), requests + 1);
    // Compares two counts instead of a fixed number, so the check holds however many banners the
    // reloads have shown.
    EXPECT_EQ(Count("analytics ad_impression"), Count("Collapsible banner view recorded an impression."))
        << "each impression is logged to analytics";
}

TEST_F(BannersTest, PicturesOfTheAdScreens) {
    ASSERT_TRUE(UntilGameplay());
    Seconds(1);
    PrivateAdManager::ShowRewarded([](bool) {});
    Seconds(0.5f);
    ASSERT_TRUE(services::FullScreenAds::Get().IsUp());
    Screenshot("ad_rewarded.png");
    // The rewarded ad is closed before the relaunch, so the consent picture starts from a launch
    // of its own.
    ASSERT_TRUE(WatchAndClose());
    Frames(2);

    settings.consent.region = services::ConsentRegion::Eea;
    Relaunch();
    // Half a second is well above the 0.1 s consent latency, and no answer is given, so the form
    // is still up for the picture.
    Seconds(0.5f);
    ASSERT_TRUE(Tappable("ButtonConsentAccept"));
    Screenshot("consent_form.png");
}

}  // namespace
}  // namespace ads_test
