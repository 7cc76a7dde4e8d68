// Starts the attribution SDK's ad-revenue module and the game-analytics SDK, and sends attribution and
// analytics events for the game.
#pragma once

#include <string>

#include "sdk/common/qx_singleton.h"

namespace QuillorySDK {

class SDKManager : public QX_Singleton<SDKManager> {
    ENGINE_COMPONENT(SDKManager)

    /// The attribution service's host name (a setting).
    std::string attributionHost = "attribution.handhold.app";

    /// Sets the attribution host; keeps its object across scene loads.
    void Awake() override;
    /// Starts the game-analytics SDK, then the ad-revenue module.
    void Start() override;

    /// The attribution in-app event `eventName` with an empty value map.
    static void PushAFEvent(const std::string& eventName);
    /// The analytics event `log`, through the analytics manager (buffered until it is ready).
    static void AddTrackingEvent(const std::string& log);
};

}  // namespace QuillorySDK
