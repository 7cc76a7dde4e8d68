/*
 * Starts the mediation SDK and its ad formats, routes show requests to the components on the same
 * object, and reports paid impressions. Init subscribes to the events, starts the SDK and the
 * formats, then runs the app-open check if it has not run yet. Each impression with a revenue goes
 * to attribution at once and to analytics when that is ready, waiting in a list until then.
 * Returning to the app may show an interstitial, subject to flags that the ad components also set.
 */
#include "sdk/mediation/mediation_manager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/common/qx_config.h"
#include "sdk/common/qx_utils.h"
#include "sdk/mediation/banner.h"
#include "sdk/mediation/interstitials.h"
#include "sdk/mediation/rewarded.h"

namespace QuillorySDK {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string MapText(const std::map<std::string, std::string>& m) {
    std::string out;
    // The separator depends on what is already in the text: two entries give "{a: 1, b: 2}" and an
    // empty map gives "{}".
    for (const auto& [k, v] : m) out += (out.empty() ? "" : ", ") + k + ": " + v;
    return "{" + out + "}";
}

}  // namespace

void MediationManager::Awake() {
    // A format whose component is absent leaves its handle empty; every use below tests it, so
    // that format is left out.
    _interAd = object().GetComponent<Interstitials>();
    _rewardAd = object().GetComponent<Rewarded>();
    _bannerAd = object().GetComponent<Banner>();
    object().scene()->KeepAcrossLoads(&object());
}

void MediationManager::OnDestroy() {
    // The base marks the singleton as destroyed, so Instance() gives null from here on.
    QX_Singleton::OnDestroy();
    services::MediationSdk& sdk = services::MediationSdk::Get();
    // A zero id means nothing was subscribed, as when the object is destroyed before Init ran.
    if (impressionHandler_) sdk.onImpressionData.Remove(impressionHandler_);
    if (initHandler_) sdk.onInitCompleted.Remove(initHandler_);
    if (analyticsHandler_) AdLinks::RemoveAnalyticsReady(analyticsHandler_);
}

void MediationManager::Init() {
    QX_Utils::Log("=====> init mediation");
    IsInit = true;
    // The first return to the app after start-up shows no resume interstitial; CheckResumeAds then
    // clears the flag.
    IsSkipResumeAds = true;
    // The handlers hold a handle instead of `this`, so a call after the component is gone finds
    // null and does nothing.
    engine::Handle<MediationManager> self(this);
    analyticsHandler_ = AdLinks::OnAnalyticsReady([self] {
        if (MediationManager* m = self.Get()) m->OnAnalyticsInitSuccess();
    });
    services::MediationSdk& sdk = services::MediationSdk::Get();
    impressionHandler_ = sdk.onImpressionData.Add([self](const services::ImpressionData& data) {
        if (MediationManager* m = self.Get()) m->ImpressionDataReadyEvent(data);
    });
    initHandler_ = sdk.onInitCompleted.Add([] { QX_Utils::Log("Init Mediation Completed"); });
    // Comes after the subscriptions, so events raised during start-up already have their handlers.
    InitializeMediation();
    QX_Utils::Log(std::string("AOA check mediation:") + TrueFalse(AdLinks::IsCheckAOA()));
    // The check may already have run when the remote values arrived; the flag prevents a second
    // run from here.
    if (!AdLinks::IsCheckAOA()) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->CheckAOARemoteConfig();
    }
}

void MediationManager::InitializeMediation() {
    services::MediationSdk& sdk = services::MediationSdk::Get();
    QX_Utils::Log("Initialize Mediation");
    QX_Utils::Log("Mediation: validating the integration");
    sdk.ValidateIntegration();
    // Consent and metadata are set before Init, so the SDK has them when it starts.
    SetMetaData();
    QX_Utils::Log("Mediation SDK version " + sdk.Version());
    QX_Utils::Log("Mediation: starting with the app key");
    sdk.Init(APP_KEY);
    sdk.SetNetworkStateTracking(true);
    // The formats follow Init because each one asks the SDK for its first ad straight away.
    if (Interstitials* inter = _interAd.Get()) inter->InitializeInterstitialAds();
    if (Rewarded* rewarded = _rewardAd.Get()) rewarded->InitializeRewardedAds();
    if (Banner* banner = _bannerAd.Get()) banner->InitializeBannerAds();
}

void MediationManager::SetMetaData() {
    services::MediationSdk& sdk = services::MediationSdk::Get();
    sdk.SetConsent(true);
    sdk.SetMetaData("do_not_sell", "false");
    sdk.SetMetaData("is_child_directed", "false");
}

void MediationManager::InitAdsFormat() {
    // Only turns the flag on: a false setting leaves an earlier true in place, and ResetStatics
    // clears it.
    if (AdLinks::MediationEnableAd()) IsInitialize = true;
}

void MediationManager::ImpressionDataReadyEvent(const services::ImpressionData& impressionData) {
    if (!impressionData.revenue) return;  // nothing to log or report without a revenue
    const double revenue = *impressionData.revenue;
    const AdParameters parameters{{"ad_platform", std::string(kAdPlatform)},
                                  {"ad_source", impressionData.ad.adNetwork},
                                  {"ad_unit_name", impressionData.ad.instanceName},
                                  {"ad_format", impressionData.ad.adUnit},
                                  {"currency", std::string("USD")},
                                  {"value", revenue}};
    LogAdImpression(parameters);
    // Attribution does not wait for analytics, so revenue is reported even while the impression
    // event is still buffered.
    LogAdRevenue(impressionData.ad.adNetwork, kAttributionNetworkType, revenue, "USD",
                 {{"ad_unit", impressionData.ad.instanceId}});
}

void MediationManager::LogAdImpression(const AdParameters& impressionParameters) {
    if (AdLinks::AnalyticsIsReady()) {
        AdLinks::LogAnalyticsEvent("ad_impression", impressionParameters);
    } else {
        // Held until OnAnalyticsInitSuccess sends it through this method again.
        _listTempImpressionData.push_back(impressionParameters);
    }
}

void MediationManager::LogAdRevenue(const std::string& adsNetwork, const std::string& networkType, double revenue,
                                    const std::string& currency, const std::map<std::string, std::string>& dictionary) {
    AdLinks::LogAdRevenue(adsNetwork, networkType, revenue, currency, dictionary);
    QX_Utils::Log("==> Log ads revenue: NetworkName: " + adsNetwork + " - NetworkType: " + networkType +
                  " - Revenue: " + std::to_string(revenue) + " - Currency: " + currency +
                  " - Dictionary: " + MapText(dictionary));
}

void MediationManager::OnAnalyticsInitSuccess() {
    // The list is emptied into a local first because LogAdImpression may append to the member
    // again if analytics is still not ready, which would invalidate a loop running over it.
    const std::vector<AdParameters> buffered = std::move(_listTempImpressionData);
    _listTempImpressionData.clear();
    for (const AdParameters& parameters : buffered) LogAdImpression(parameters);
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
    // Subscribers hear changes only; lowering a flag that is already down, for example, raises no
    // event.
    if (isShowing == isShowingAds_) return;
    isShowingAds_ = isShowing;
    if (onAdsStateChange.HasSubscribers()) onAdsStateChange.Invoke(isShowing);
}

void MediationManager::ShowInterstitials(bool isResume, std::function<void(bool)> callBack) {
    if (Interstitials* inter = _interAd.Get()) inter->ShowInterstitial(isResume, std::move(callBack));
}

void MediationManager::ShowRewarded(std::function<void(bool)> callBack) {
    if (Rewarded* rewarded = _rewardAd.Get()) rewarded->ShowRewarded(std::move(callBack));
}

void MediationManager::ShowBanner(bool isEnable) {
    if (Banner* banner = _bannerAd.Get()) banner->ShowBanner(isEnable);
}

void MediationManager::OnApplicationFocus(bool focus) {
    // The SDK expects the opposite sense: gaining focus means not paused.
    services::MediationSdk::Get().OnApplicationPause(!focus);
    // While a mediation ad is up its own focus changes are no return to the app.
    if (!focus || IsShowingAds()) return;
    engine::Runtime::Current().routines().Start(object(), CheckResumeAds());
}

engine::Routine MediationManager::CheckResumeAds() {
    co_await engine::WaitSeconds(0.5f);
    // Read after the wait, so an ad event that sets the skip flag within that half second still
    // counts. A player at level 1, which is also the answer when the game has installed no level
    // hook, gets no resume ad.
    if (!IsSkipResumeAds && AdLinks::GetBoolData(QX_Config::REMOTE_RESUME_ADS) && AdLinks::HighestLevel() > 1) {
        // Passing true bypasses the interval between interstitials.
        ShowInterstitials(true, nullptr);
    }
    // Cleared whether or not an ad was shown, so one skip covers one return.
    IsSkipResumeAds = false;
}

void MediationManager::ResetStatics() {
    QX_Singleton::ResetStatics();
    // Handlers left from the previous launch would otherwise still be called in the next one.
    onAdsStateChange.Clear();
    isShowingAds_ = false;
    IsInitialize = false;
    IsInit = false;
    IsSkipResumeAds = false;
}

}  // namespace QuillorySDK
