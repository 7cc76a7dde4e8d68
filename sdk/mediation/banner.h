// The mediation banner: loaded hidden as soon as the SDK starts, displayed on request, reloaded with
// an exponential back-off after failures.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "services/mediation_sdk.h"

namespace QuillorySDK {

class Banner : public engine::Component {
    ENGINE_COMPONENT(Banner)

    bool _isInit = false;
    /// Load failures since the last load.
    int32_t _retryAttempt = 0;

    void InitializeBannerAds();
    /// A banner in the SDK's smart size, adaptive, at MediationManager's banner position.
    void LoadBanner();
    /// Displays (true) or hides the banner; nothing before initialisation.
    void ShowBanner(bool isEnable);
    /// `delay` seconds (scaled) later, LoadBanner.
    engine::Routine ReloadBanner(float delay);

    void BannerOnAdLoadedEvent(const services::AdInfo& adInfo);
    void BannerOnAdLoadFailedEvent(const std::string& error);
    void BannerOnAdClickedEvent(const services::AdInfo& adInfo);
    void BannerOnAdScreenPresentedEvent(const services::AdInfo& adInfo);
    void BannerOnAdScreenDismissedEvent(const services::AdInfo& adInfo);
    void BannerOnAdLeftApplicationEvent(const services::AdInfo& adInfo);
};

}  // namespace QuillorySDK
