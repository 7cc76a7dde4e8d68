/*
 * Relays a rewarded video's outcome from the mediation SDK to the caller that asked for it.
 * InitializeRewardedAds subscribes the handlers and must come first; ShowRewarded then stores the
 * callback and starts the ad, and the SDK's events later answer through InvokeCallBack. The
 * app-wide showing flag goes up before the ad is started and comes down on a close or a failed
 * show.
 */
#include "sdk/mediation/rewarded.h"

#include <string>
#include <utility>

#include "sdk/common/qx_config.h"
#include "sdk/common/qx_utils.h"
#include "sdk/mediation/ad_links.h"
#include "sdk/mediation/mediation_manager.h"
#include "sdk/mediation/sdk_handler.h"

namespace QuillorySDK {
void Rewarded::InitializeRewardedAds() {
    services::MediationSdk& sdk = services::MediationSdk::Get();
    sdk.onRewardedOpened.Add(Bind(this, &Rewarded::RewardedVideoOnAdOpenedEvent));
    sdk.onRewardedClosed.Add(Bind(this, &Rewarded::RewardedVideoOnAdClosedEvent));
    sdk.onRewardedAvailable.Add(Bind(this, &Rewarded::RewardedVideoOnAdAvailable));
    sdk.onRewardedUnavailable.Add(Bind(this, &Rewarded::RewardedVideoOnAdUnavailable));
    sdk.onRewardedShowFailed.Add(Bind(this, &Rewarded::RewardedVideoOnAdShowFailedEvent));
    sdk.onRewardedRewarded.Add(Bind(this, &Rewarded::RewardedVideoOnAdRewardedEvent));
    sdk.onRewardedClicked.Add(Bind(this, &Rewarded::RewardedVideoOnAdClickedEvent));
    QX_Utils::Log("Initialize RewardedAds");
    _isInit = true;
}

void Rewarded::ShowRewarded(std::function<void(bool)> callBack) {
    // Before initialization the request is dropped: the callback is neither stored nor called.
    if (!_isInit) return;
    _callBack = std::move(callBack);
    AdLinks::PushAFEvent(QX_Config::AF_REWARD_ELIGIBLE);
    services::MediationSdk& sdk = services::MediationSdk::Get();
    if (sdk.IsRewardedAvailable()) {
        // Raised before the show call, so a failure event raised inside that call still lowers the
        // flag afterwards; the other order could leave it stuck at true.
        MediationManager::ToggleIsShowingAds(true);
        sdk.ShowRewarded();
    } else {
        QX_Utils::Log("Rewarded Ad not ready");
        InvokeCallBack(false);
    }
}

void Rewarded::InvokeCallBack(bool success) {
    if (!_callBack) return;
    // A true is final; after a false the reward may still come (a reward reported after the close).
    auto callBack = success ? std::exchange(_callBack, nullptr) : _callBack;
    // Calls a local, so a callback that starts another ShowRewarded can replace _callBack without
    // destroying the function now running.
    callBack(success);
}

void Rewarded::RewardedVideoOnAdAvailable(const services::AdInfo& adInfo) {
    LogAdEvent("Rewarded", "OnAdAvailable", adInfo);
    AdLinks::PushAFEvent(QX_Config::AF_REWARD_API_CALLED);
}

void Rewarded::RewardedVideoOnAdUnavailable() { QX_Utils::Log("Rewarded OnAdUnavailable"); }

void Rewarded::RewardedVideoOnAdOpenedEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Rewarded", "OnAdOpened", adInfo);
    AdLinks::PushAFEvent(QX_Config::AF_REWARD_DISPLAYED);
}

void Rewarded::RewardedVideoOnAdRewardedEvent(const services::AdInfo& adInfo) {
    QX_Utils::Log("On Reward Received");
    // Empties _callBack, so the false sent by a later close reaches nobody. If the close comes
    // first, the caller hears false and then true.
    InvokeCallBack(true);
    LogAdEvent("Rewarded", "OnAdRewarded", adInfo);
}

void Rewarded::RewardedVideoOnAdClosedEvent(const services::AdInfo& adInfo) {
    // The callback runs while IsShowingAds is still true; the flag drops only after it returns.
    InvokeCallBack(false);
    MediationManager::ToggleIsShowingAds(false);
    LogAdEvent("Rewarded", "OnAdClosed", adInfo);
}

void Rewarded::RewardedVideoOnAdShowFailedEvent(const std::string& error, const services::AdInfo& adInfo) {
    InvokeCallBack(false);
    MediationManager::ToggleIsShowingAds(false);
    LogAdEvent("Rewarded", "OnAdShowFailed", adInfo);
    QX_Utils::Log("Rewarded show failed: " + error);
}

void Rewarded::RewardedVideoOnAdClickedEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Rewarded", "OnAdClicked", adInfo);
}

}  // namespace QuillorySDK
