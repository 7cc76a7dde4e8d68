// Interstitials of the mediation SDK: paced by the remote "ads_interval" in scaled play time from the
// last close, reloaded with an exponential back-off after failures, counted per install.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "services/mediation_sdk.h"

namespace QuillorySDK {

class Interstitials : public engine::Component {
    ENGINE_COMPONENT(Interstitials)

    /// Load failures since the last successful load or close.
    int32_t _retryAttempt = 0;
    /// Seconds of scaled play time since the last close (or since initialisation).
    float _timeInter = 0;
    std::function<void(bool)> _callBack;
    bool _isInit = false;

    /// Wires the SDK's events and loads the first interstitial.
    void InitializeInterstitialAds();
    void LoadInterstitial();
    /// Shows one when the interval has passed (a resume request ignores it) and one is ready;
    /// `callBack` (may be empty) gets true at the close, false when none is ready or it fails to show.
    void ShowInterstitial(bool isResume, std::function<void(bool)> callBack);
    void InvokeCallBack(bool success);

    void InterstitialOnAdReadyEvent(const services::AdInfo& adInfo);
    void InterstitialOnAdLoadFailed(const std::string& error);
    void InterstitialOnAdOpenedEvent(const services::AdInfo& adInfo);
    void InterstitialOnAdClickedEvent(const services::AdInfo& adInfo);
    void InterstitialOnAdShowSucceededEvent(const services::AdInfo& adInfo);
    void InterstitialOnAdShowFailedEvent(const std::string& error, const services::AdInfo& adInfo);
    void InterstitialOnAdClosedEvent(const services::AdInfo& adInfo);

    /// The play-time counter.
    void Update() override;

    /// Seconds before the n-th consecutive failed load is retried: 2, 4, 8, 16, 32, then 64.
    static float RetryDelay(int32_t retryAttempt);

private:
    engine::Routine LoadAfter(float seconds);

    engine::RoutineId reload_ = 0;
};

}  // namespace QuillorySDK
