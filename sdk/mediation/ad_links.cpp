/*
 * Forwards the ad modules' requests to the stored data, the analytics manager and the attribution
 * service. Nothing is cached here, so each read gives the current value. Calls that need an
 * analytics manager instance do nothing, or answer false, when Instance() has none to give.
 */
#include "sdk/mediation/ad_links.h"

#include <utility>

#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/sdk_manager.h"
#include "sdk/remote_config/qx_data.h"
#include "services/services.h"

namespace QuillorySDK {

int AdLinks::GetIntData(const char* key) { return QX_Data::GetIntData(key); }
bool AdLinks::GetBoolData(const char* key) { return QX_Data::GetBoolData(key); }
int AdLinks::AFInterDisplayedTime() { return QX_Data::GetAFInterDisplayedTime(); }
void AdLinks::SetAFInterDisplayedTime(int count) { QX_Data::SetAFInterDisplayedTime(count); }
bool AdLinks::MediationEnableAd() { return QX_Data::GetMediationEnableAd(); }

void AdLinks::PushAFEvent(const std::string& name) { SDKManager::PushAFEvent(name); }

bool AdLinks::AnalyticsIsReady() { return AnalyticsManager::IsReady(); }

int AdLinks::OnAnalyticsReady(std::function<void()> handler) {
    return AnalyticsManager::onAnalyticsInitSuccess.Subscribe(std::move(handler));
}

void AdLinks::RemoveAnalyticsReady(int id) { AnalyticsManager::onAnalyticsInitSuccess.Unsubscribe(id); }

void AdLinks::LogAnalyticsEvent(const std::string& name, const AdParameters& parameters) {
    // Without a manager the event is dropped here, not buffered; MediationManager keeps its own
    // list for impressions that come before analytics is ready.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogEvent(name, parameters);
}

void AdLinks::LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                           const std::string& currency, const std::map<std::string, std::string>& values) {
    services::Services::Get().attribution().LogAdRevenue(network, networkType, revenue, currency, values);
}

bool AdLinks::IsCheckAOA() {
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    // No manager reads as "not checked", the same answer as a manager whose check has yet to run.
    return analytics && analytics->isCheckAOA;
}

void AdLinks::SetCheckAOA(bool checked) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->isCheckAOA = checked;
}

bool AdLinks::IsGetRemoteConfig() {
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    return analytics && analytics->isGetRemoteConfig;
}

void AdLinks::CheckAOARemoteConfig() {
    // Calling an empty std::function throws, so the test lets the check run before the game has
    // installed its hook.
    if (appOpenCheck) appOpenCheck();
}

}  // namespace QuillorySDK
