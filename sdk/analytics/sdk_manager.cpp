/*
 * Hands start-up calls and event names to the attribution and game-analytics services, with
 * analytics events going through the analytics manager.
 */
#include "sdk/analytics/sdk_manager.h"

#include "sdk/analytics/analytics_manager.h"
#include "sdk/common/qx_utils.h"
#include "services/services.h"

namespace QuillorySDK {

void SDKManager::Awake() {
    services::Services::Get().attribution().SetHost("", attributionHost);
    object().scene()->KeepAcrossLoads(&object());
}

void SDKManager::Start() {
    services::Services::Get().gameAnalytics().Initialize();
    QX_Utils::Log("Game analytics SDK started");
    services::Services::Get().attribution().StartAdRevenue();
    QX_Utils::Log("Attribution ad revenue module started");
}

void SDKManager::PushAFEvent(const std::string& eventName) {
    services::Services::Get().attribution().SendEvent(eventName, {});
    QX_Utils::Log("af_sendEvent " + eventName);
}

void SDKManager::AddTrackingEvent(const std::string& log) {
    // Instance() is null once a manager has been destroyed or when there is no runtime; the event
    // is then dropped.
    if (AnalyticsManager* manager = AnalyticsManager::Instance()) manager->LogEvent(log);
}

}  // namespace QuillorySDK
