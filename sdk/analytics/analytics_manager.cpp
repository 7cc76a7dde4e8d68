/*
 * Brings analytics up in stages: remote-config defaults load first, then a dependency check
 * decides whether the service is used at all. On success the manager becomes ready, replays the
 * buffered events, starts the remote fetch and the session timers, and tells its subscribers.
 * Until then, events logged by name alone wait in a list.
 */
#include "sdk/analytics/analytics_manager.h"

#include "engine/core/runtime.h"
#include "sdk/analytics/sdk_manager.h"
#include "sdk/common/qx_utils.h"
#include "services/services.h"

namespace QuillorySDK {

void AnalyticsManager::ResetStatics() {
    QX_Singleton<AnalyticsManager>::ResetStatics();
    _isReady = false;
    onAnalyticsInitSuccess.Clear();
}

void AnalyticsManager::Start() {
    _isReady = false;
    InitRemoteConfigData();
    // The answer may arrive after this component is gone, so the callback holds a handle and
    // checks it instead of keeping a raw pointer.
    engine::Handle<AnalyticsManager> self(this);
    services::Services::Get().analytics().CheckAndFixDependencies([self](bool available) {
        if (AnalyticsManager* m = self.Get()) m->OnDependencies(available);
    });
}

void AnalyticsManager::OnDependencies(bool available) {
    if (!available) {
        // Nothing else of this launch reaches the service: events stay buffered, no timers, no fetch.
        QX_Utils::Log("Could not resolve all analytics dependencies: unavailable", engine::LogLevel::Warning);
        return;
    }
    app = &services::Services::Get().analytics();
    InitAnalytics();
    LogSession();
    if (onAnalyticsInitSuccess.HasSubscribers()) onAnalyticsInitSuccess.Invoke();
}

void AnalyticsManager::InitAnalytics() {
    // Must be set before the replay, or an event coming back through LogEvent would be buffered
    // again.
    _isReady = true;
    StartLoggingEventTemp();
    app->SetDefaults({{"draw_theme", 1.0}});
    app->SetSessionTimeout(30 * 60);
    FetchDataAsync();
}

void AnalyticsManager::LogEvent(const std::string& log) {
    if (!_isReady) {
        _listTempEvent.push_back(log);
        return;
    }
    services::Services::Get().analytics().LogEvent(log);
    QX_Utils::Log("Log event: " + log);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<services::AnalyticsParameter>& parameters) {
    services::Services::Get().analytics().LogEvent(name, parameters);
}

void AnalyticsManager::StartLoggingEventTemp() {
    // The list is moved out first, so anything buffered during the replay does not disturb the
    // loop.
    std::vector<std::string> buffered = std::move(_listTempEvent);
    _listTempEvent.clear();
    for (const std::string& name : buffered) SDKManager::AddTrackingEvent(name);
}

void AnalyticsManager::LogSession() {
    static constexpr struct {
        float minutes;
        const char* label;
    } kSessions[] = {{2, "2m"}, {5, "5m"}, {10, "10m"}, {15, "15m"}, {20, "20m"}, {30, "30m"}};
    for (const auto& s : kSessions) {
        // Six independent timers start together, so a run of 12 minutes reports 2m, 5m and 10m.
        engine::Runtime::Current().routines().Start(object(), DelayForSession(s.minutes, s.label));
    }
}

engine::Routine AnalyticsManager::DelayForSession(float time, std::string sessionName) {
    co_await engine::WaitSeconds{time * 60.0f};
    SDKManager::AddTrackingEvent("session_" + sessionName);
}

}  // namespace QuillorySDK
