/*
 * Loads, paces and shows interstitials, and reports each outcome to the caller once.
 * ShowInterstitial stores the caller's callback and the SDK's later closed or show-failed event
 * runs it. A close also loads the next ad and restarts the interval, while a failed load schedules
 * a retry. The showing flag in MediationManager is raised before an ad is shown and lowered when
 * it closes or fails.
 */
#include "sdk/mediation/interstitials.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "sdk/analytics/tracking_utils.h"
#include "sdk/common/qx_config.h"
#include "sdk/common/qx_utils.h"
#include "sdk/mediation/ad_links.h"
#include "sdk/mediation/mediation_manager.h"
#include "sdk/mediation/sdk_handler.h"

namespace QuillorySDK {
float Interstitials::RetryDelay(int32_t retryAttempt) {
    // Capping the exponent at 6 stops the growth: attempt 3 gives 8 seconds, attempts 6 and 9 both
    // give 64.
    return std::pow(2.0f, static_cast<float>(std::min(6, retryAttempt)));
}

void Interstitials::InitializeInterstitialAds() {
    services::MediationSdk& sdk = services::MediationSdk::Get();
    auto with = [this](auto method) { return Bind(this, method); };
    sdk.onInterReady.Add(with(&Interstitials::InterstitialOnAdReadyEvent));
    sdk.onInterLoadFailed.Add(with(&Interstitials::InterstitialOnAdLoadFailed));
    sdk.onInterOpened.Add(with(&Interstitials::InterstitialOnAdOpenedEvent));
    sdk.onInterClicked.Add(with(&Interstitials::InterstitialOnAdClickedEvent));
    sdk.onInterShowSucceeded.Add(with(&Interstitials::InterstitialOnAdShowSucceededEvent));
    sdk.onInterShowFailed.Add(with(&Interstitials::InterstitialOnAdShowFailedEvent));
    sdk.onInterClosed.Add(with(&Interstitials::InterstitialOnAdClosedEvent));
    QX_Utils::Log("Initialize InterstitialAds");
    // Opens both ShowInterstitial and the Update counter, so the first interval is measured from
    // here.
    _isInit = true;
    LoadInterstitial();
}

void Interstitials::LoadInterstitial() { services::MediationSdk::Get().LoadInterstitial(); }

void Interstitials::ShowInterstitial(bool isResume, std::function<void(bool)> callBack) {
    if (!_isInit) return;
    const int interval = AdLinks::GetIntData(QX_Config::REMOTE_ADS_INTER_TIME);
    // With an interval of 30 and 12.5 seconds counted, the log reports 17.5 left and nothing is
    // shown. A resume request passes whatever the counter says.
    if (_timeInter < static_cast<float>(interval) && !isResume) {
        QX_Utils::Log("Interstitial threshold not reacherd " +
                      std::to_string(static_cast<float>(interval) - _timeInter) + " sec left");
        return;
    }
    // Sent before the readiness test, so it counts requests that passed the pacing, including
    // those that find no ad loaded.
    AdLinks::PushAFEvent(QX_Config::AF_INTER_ELIGIBLE);
    // Kept in a member because the result arrives later, in an SDK event.
    _callBack = std::move(callBack);
    services::MediationSdk& sdk = services::MediationSdk::Get();
    if (sdk.IsInterstitialReady()) {
        // Raised before the SDK call so that focus changes caused by the ad itself do not count as
        // a return to the app in MediationManager.
        MediationManager::ToggleIsShowingAds(true);
        sdk.ShowInterstitial();
    } else {
        InvokeCallBack(false);
        QX_Utils::Log("Interstitial Ad not ready");
    }
}

void Interstitials::InvokeCallBack(bool success) {
    // Taken out of the member before it runs, so each callback runs at most once and one that
    // requests another interstitial can store a new callback without losing it. The explicit null
    // is needed because a moved-from std::function has an unspecified state.
    auto callBack = std::move(_callBack);
    _callBack = nullptr;
    if (callBack) callBack(success);
}

void Interstitials::InterstitialOnAdReadyEvent(const services::AdInfo& adInfo) {
    _retryAttempt = 0;
    AdLinks::PushAFEvent(QX_Config::AF_INTER_API_CALLED);
    LogAdEvent("Interstitial", "OnAdReady", adInfo);
}

void Interstitials::InterstitialOnAdLoadFailed(const std::string& error) {
    ++_retryAttempt;
    const float delay = RetryDelay(_retryAttempt);
    engine::RoutineScheduler& routines = engine::Runtime::Current().routines();
    // Replaces a retry that is still waiting, so at most one delayed load is pending.
    routines.Stop(reload_);
    reload_ = routines.Start(object(), LoadAfter(delay));
    QX_Utils::Log("Interstitial OnAdLoadFailed: " + error + ", retry in " + std::to_string(static_cast<int>(delay)) +
                  " s");
}

engine::Routine Interstitials::LoadAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    LoadInterstitial();
}

void Interstitials::InterstitialOnAdOpenedEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Interstitial", "OnAdOpened", adInfo);
    AdLinks::PushAFEvent(QX_Config::AF_INTER_DISPLAYED);
    // The stored count includes earlier launches. It keeps growing past 20, but TrackingUtils
    // sends an event only for 1 to 20.
    const int count = AdLinks::AFInterDisplayedTime() + 1;
    AdLinks::SetAFInterDisplayedTime(count);
    QX_Utils::Log("ads inters displayed count " + std::to_string(count));
    TrackingUtils::LogAFInterDisplayedTime(count);
}

void Interstitials::InterstitialOnAdClickedEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Interstitial", "OnAdClicked", adInfo);
}

void Interstitials::InterstitialOnAdShowSucceededEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Interstitial", "OnAdShowSucceeded", adInfo);
}

void Interstitials::InterstitialOnAdShowFailedEvent(const std::string& error, const services::AdInfo& adInfo) {
    // The interval counter is left alone on a failed show, so the next request need not wait
    // again.
    InvokeCallBack(false);
    MediationManager::ToggleIsShowingAds(false);
    LogAdEvent("Interstitial", "OnAdShowFailed", adInfo);
    QX_Utils::Log("Interstitial show failed: " + error);
}

void Interstitials::InterstitialOnAdClosedEvent(const services::AdInfo& adInfo) {
    _retryAttempt = 0;
    // The next ad starts loading at the close, which gives it the whole interval to arrive.
    LoadInterstitial();
    InvokeCallBack(true);
    // Pacing runs from the close, so the time an ad was on screen does not count towards the next
    // one.
    _timeInter = 0;
    MediationManager::ToggleIsShowingAds(false);
    LogAdEvent("Interstitial", "OnAdClosed", adInfo);
}

void Interstitials::Update() {
    if (_isInit) _timeInter += engine::Time::deltaTime();
}

}  // namespace QuillorySDK
