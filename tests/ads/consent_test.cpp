// Consent comes first: no ad SDK starts before the consent step ends, the game stands still while the
// form may be up, and a declined consent that allows no ads leaves every ad request without effect.
#include <gtest/gtest.h>

#include <vector>

#include "ads/private_ad_manager.h"
#include "engine/core/time.h"
#include "services/consent_sdk.h"
#include "services/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"
#include "tests/support/case_name.h"
#include "ui/loading_screen.h"

namespace ads_test {
namespace {

using ConsentTest = AdsFixture;

// Relies on the default region, None, which the quick settings leave as it is; the launch from
// SetUp is therefore used without a Relaunch.
TEST_F(ConsentTest, OutsideAnyConsentRegionTheMediationStartsWithoutAForm) {
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(Until("=====> init mediation", 2));
    EXPECT_FALSE(Tappable("ButtonConsentAccept"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "frozen and unfrozen within the same step";
}

TEST_F(ConsentTest, InTheEeaTheFormWaitsForThePlayerWithTheGameFrozenAndNoAdSdkStarted) {
    settings.consent.region = services::ConsentRegion::Eea;
    Relaunch();
    // Either sign that the form is up will do: the log line within two seconds or, failing that, a
    // button that can be tapped.
    ASSERT_TRUE(Until("ads consent form form-shown", 2) || Tappable("ButtonConsentAccept"));
    // Two seconds without an answer show that the form stays and that nothing times out behind it.
    Frames(120);
    EXPECT_TRUE(Tappable("ButtonConsentAccept") && Tappable("ButtonConsentDecline"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(LoadingScreen::isLoadingComplete) << "the loading screen waits too";
    EXPECT_EQ(Count("init mediation"), 0);
    EXPECT_EQ(Count("AOA: Initializing"), 0) << "nor the second network";

    ASSERT_TRUE(Tap("ButtonConsentAccept"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Count("=====> init mediation"), 1);
    EXPECT_FALSE(Tappable("ButtonConsentAccept"));
}

// `adsAllowedAfterDecline` goes into the settings, `adsStart` is the expected outcome, and `name`
// labels the case.
struct DeclineCase {
    const char* name;
    bool adsAllowedAfterDecline;
    bool adsStart;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const DeclineCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

// WithParamInterface adds the parameter to a fixture that already has its own base class.
class ConsentDeclineTest : public AdsFixture, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(ConsentDeclineTest, ADeclineStartsTheAdsOnlyWhenTheSdkStillAllowsThem) {
    settings.consent.region = services::ConsentRegion::Eea;
    settings.consent.adsAllowedAfterDecline = GetParam().adsAllowedAfterDecline;
    Relaunch();
    ASSERT_TRUE(Until("ads consent form form-shown", 2) || Tappable("ButtonConsentDecline"));
    Frames(1);
    ASSERT_TRUE(Tap("ButtonConsentDecline"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Count("=====> init mediation"), GetParam().adsStart ? 1 : 0);
    // The rest applies to refused ads only; with ads allowed, the start of the mediation is all
    // there is to check.
    if (GetParam().adsStart) return;

    // No ads in this run: the loading screen runs its full ten seconds and rewarded asks do nothing.
    Seconds(9.5f);
    // 9.5 s stay short of the ten, and the further second granted below crosses them, which bounds
    // the wait from both sides.
    EXPECT_FALSE(LoadingScreen::isLoadingComplete);
    ASSERT_TRUE(UntilGameplay(1));
    // Both callbacks write here, so an empty vector after three seconds means neither was called,
    // not even with false.
    std::vector<bool> answers;
    PrivateAdManager::ShowRewarded([&](bool ok) { answers.push_back(ok); });
    PrivateAdManager::ShowInter(false, [&](bool ok) { answers.push_back(ok); });
    Seconds(3);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(services::FullScreenAds::Get().IsUp());
    EXPECT_EQ(Count("No Ads Available"), 0);
    EXPECT_FALSE(Tappable("BannerMediation")) << "no banner either";
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentDeclineTest,
                         ::testing::Values(DeclineCase{"AdsRefused", false, false}, DeclineCase{"AdsStillAllowed", true, true}),
                         testsupport::CaseName{});

// Each case below sets exactly one of the two errors, so a failed update and a failed form are
// tested apart.
struct FailureCase {
    const char* name;
    bool updateError, formError;
};
void PrintTo(const FailureCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class ConsentFailureTest : public AdsFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConsentFailureTest, AFailedUpdateOrFormStillStartsTheAdsAndUnfreezesTheGame) {
    // The region must be Eea: with None, consent is not asked for and the form's failure would
    // have nothing to act on.
    settings.consent.region = services::ConsentRegion::Eea;
    settings.consent.updateError = GetParam().updateError;
    settings.consent.formError = GetParam().formError;
    Relaunch();
    // Reaching the mediation's start within two seconds, with no tap made, shows that the failure
    // alone lets the launch go on.
    ASSERT_TRUE(Until("=====> init mediation", 2));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Tappable("ButtonConsentAccept"));
}

INSTANTIATE_TEST_SUITE_P(Failures, ConsentFailureTest,
                         ::testing::Values(FailureCase{"UpdateFails", true, false}, FailureCase{"FormFails", false, true}),
                         testsupport::CaseName{});

}  // namespace
}  // namespace ads_test
