// App-open ads of the second network: at most one per run, shown over the loading screen at launch;
// its close hands over to gameplay. Never shown on a later return to the app.
#pragma once

#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "game/singleton.h"
#include "services/network2_sdk.h"

class AppOpenAdManager : public Singleton<AppOpenAdManager> {
    ENGINE_COMPONENT(AppOpenAdManager)

    /// The network's published test app-open unit, used when the platform's unit id is empty.
    std::string _testUnitId = "network2-test-app-open";
    /// The platforms' app-open units; set from the services settings when the scene is built.
    std::string AndroidUnitID;
    std::string IOSUnitID;
    /// When the loaded ad stops being usable, seconds since 1970 (local); 0 before any load.
    double _expireTime = 0;
    std::shared_ptr<services::Network2AppOpenAd> _appOpenAd;
    bool _isAndroid = false;
    /// An app-open ad has gone full screen in this run; never reset.
    bool _isDisplayed = false;
    /// The last app-state notification said foreground.
    bool _isForeground = false;

    /// How long a loaded ad stays usable, seconds.
    static constexpr double kAdLifetime = 4 * 3600;
    /// The first-launch preference.
    static constexpr const char* IS_NEW_USER = "IS_NEW_USER";

    bool IsAdAvailable() const;
    bool IsAdTimeValid() const;

    /// Main-thread ad events, the app-state subscription, kept across scene loads.
    void Awake() override;
    void OnDestroy() override;

    void Init(bool isLoadAOA);
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void RegisterEventHandlers(services::Network2AppOpenAd& ad);
    void LogAdImpression(const services::AdValue& adValue);
    void OnAppStateChanged(services::AppState state);

private:
    int appStateHandler_ = 0;
};
