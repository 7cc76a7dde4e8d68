// Rewarded videos of the mediation SDK: the caller hears true exactly when the reward is earned.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "services/mediation_sdk.h"

namespace QuillorySDK {

class Rewarded : public engine::Component {
    ENGINE_COMPONENT(Rewarded)

    std::function<void(bool)> _callBack;
    bool _isInit = false;

    /// Wires the SDK's events; the SDK loads rewarded ads itself.
    void InitializeRewardedAds();
    /// Shows one when available; otherwise `callBack(false)` at once (and it stays registered).
    void ShowRewarded(std::function<void(bool)> callBack);
    /// Calls the callback; forgets it only after a true.
    void InvokeCallBack(bool success);

    void RewardedVideoOnAdAvailable(const services::AdInfo& adInfo);
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdOpenedEvent(const services::AdInfo& adInfo);
    void RewardedVideoOnAdClosedEvent(const services::AdInfo& adInfo);
    void RewardedVideoOnAdRewardedEvent(const services::AdInfo& adInfo);
    void RewardedVideoOnAdShowFailedEvent(const std::string& error, const services::AdInfo& adInfo);
    void RewardedVideoOnAdClickedEvent(const services::AdInfo& adInfo);
};

}  // namespace QuillorySDK
