// The SDK's analytics manager: the remote-config defaults and their fetched copies, the analytics
// service's readiness, buffered events and session-length events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "sdk/common/qx_event.h"
#include "sdk/common/qx_singleton.h"
#include "sdk/remote_config/qx_remote_config.h"
#include "services/analytics_service.h"

namespace QuillorySDK {

class AnalyticsManager : public QX_Singleton<AnalyticsManager> {
    ENGINE_COMPONENT(AnalyticsManager)

    /// The service's default app, kept once the dependency check succeeds.
    services::AnalyticsService* app = nullptr;
    /// The app-open check has run its decision.
    bool isCheckAOA = false;
    /// The remote read of this launch has finished; set once.
    bool isGetRemoteConfig = false;
    /// Where the defaults asset is loaded from (a resource path).
    std::string remoteConfigPath = QX_RemoteConfig::kResourcePath;

    /// The analytics service takes events: false until it is ready, then true for the run.
    static bool IsReady() { return _isReady; }
    /// Raised once, right after the session timers start.
    static inline QX_Event<> onAnalyticsInitSuccess;
    /// A fresh launch in the same process (tests).
    static void ResetStatics();

    /// The start-up sequence: defaults asset, then the service's dependency check.
    void Start() override;

    // Remote-config half.
    void InitRemoteConfigData();
    /// The first entry named `key`, or null when no asset is loaded or none matches.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key) const;
    void FetchDataAsync();
    void FetchRemoteData() { FetchDataAsync(); }
    void FetchComplete();
    /// The second fetch, the activation and the copy into the preference store.
    void GetRemoteConfig();
    /// The app-open decision, run when the remote read finishes.
    void CheckAOARemoteConfig();

    // Logging half.
    /// Sends the event named `log`, or buffers it until the service is ready.
    void LogEvent(const std::string& log);
    /// Sends an event with parameters at once (callers buffer their own until IsReady).
    void LogEvent(const std::string& name, const std::vector<services::AnalyticsParameter>& parameters);
    void StartLoggingEventTemp();
    void LogSession();
    engine::Routine DelayForSession(float time, std::string sessionName);

    const std::vector<std::string>& bufferedEvents() const { return _listTempEvent; }

private:
    void OnDependencies(bool available);
    void InitAnalytics();
    void CopyRemoteValues();

    std::vector<std::string> _listTempEvent;
    std::optional<QX_RemoteConfig> _remoteConfigData;
    static inline bool _isReady = false;
};

}  // namespace QuillorySDK
