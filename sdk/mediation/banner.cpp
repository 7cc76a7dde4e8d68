/*
 * Subscribes to the mediation SDK's banner events, loads one banner and keeps it hidden until
 * ShowBanner(true). A failed load starts a delayed routine that loads again, and a successful load
 * resets the failure count that sets the delay. Clicks and leaving the app set a flag shared with
 * MediationManager, which holds back its resume interstitial.
 */
#include "sdk/mediation/banner.h"

#include <string>

#include "engine/core/runtime.h"
#include "sdk/common/qx_utils.h"
#include "sdk/mediation/interstitials.h"
#include "sdk/mediation/mediation_manager.h"
#include "sdk/mediation/sdk_handler.h"

namespace QuillorySDK {
void Banner::InitializeBannerAds() {
    services::MediationSdk& sdk = services::MediationSdk::Get();
    sdk.onBannerLoaded.Add(Bind(this, &Banner::BannerOnAdLoadedEvent));
    sdk.onBannerLoadFailed.Add(Bind(this, &Banner::BannerOnAdLoadFailedEvent));
    sdk.onBannerClicked.Add(Bind(this, &Banner::BannerOnAdClickedEvent));
    sdk.onBannerScreenPresented.Add(Bind(this, &Banner::BannerOnAdScreenPresentedEvent));
    sdk.onBannerScreenDismissed.Add(Bind(this, &Banner::BannerOnAdScreenDismissedEvent));
    sdk.onBannerLeftApplication.Add(Bind(this, &Banner::BannerOnAdLeftApplicationEvent));
    QX_Utils::Log("Initialize BannerAds");
    // Set before ShowBanner(false) below, which returns early while the flag is false and would
    // leave the banner unhidden.
    _isInit = true;
    LoadBanner();
    ShowBanner(false);
}

void Banner::LoadBanner() {
    MediationManager* manager = object().GetComponent<MediationManager>();
    // An object without a MediationManager gets the bottom position.
    services::MediationSdk::Get().LoadBanner(manager ? manager->BANNER_POSITION()
                                                     : services::MediationBannerPosition::Bottom);
}

void Banner::ShowBanner(bool isEnable) {
    if (!_isInit) return;
    if (isEnable) {
        services::MediationSdk::Get().DisplayBanner();
    } else {
        services::MediationSdk::Get().HideBanner();
    }
}

engine::Routine Banner::ReloadBanner(float delay) {
    co_await engine::WaitSeconds(delay);
    LoadBanner();
}

void Banner::BannerOnAdLoadedEvent(const services::AdInfo& adInfo) {
    // The next failure starts the back-off again at 2 seconds.
    _retryAttempt = 0;
    LogAdEvent("Banner", "OnAdLoaded", adInfo);
}

void Banner::BannerOnAdLoadFailedEvent(const std::string& error) {
    ++_retryAttempt;
    // The count is raised first, so the first failure waits 2 s, the third 8 s, and the sixth and
    // later ones 64 s.
    const float delay = Interstitials::RetryDelay(_retryAttempt);
    engine::Runtime::Current().routines().Start(object(), ReloadBanner(delay));
    QX_Utils::Log("Banner OnAdLoadFailed: " + error + ", retry in " + std::to_string(static_cast<int>(delay)) + " s");
}

void Banner::BannerOnAdClickedEvent(const services::AdInfo& adInfo) {
    MediationManager::IsSkipResumeAds = true;  // coming back from the ad's page is no return to the app
    LogAdEvent("Banner", "OnAdClicked", adInfo);
}

void Banner::BannerOnAdScreenPresentedEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Banner", "OnAdScreenPresented", adInfo);
}
void Banner::BannerOnAdScreenDismissedEvent(const services::AdInfo& adInfo) {
    LogAdEvent("Banner", "OnAdScreenDismissed", adInfo);
}

void Banner::BannerOnAdLeftApplicationEvent(const services::AdInfo& adInfo) {
    // MediationManager::CheckResumeAds reads this flag after the player comes back, shows no
    // interstitial, and clears it for the next return.
    MediationManager::IsSkipResumeAds = true;
    LogAdEvent("Banner", "OnAdLeftApplication", adInfo);
}

}  // namespace QuillorySDK
