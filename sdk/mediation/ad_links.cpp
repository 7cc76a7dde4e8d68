#include "sdk/mediation/ad_links.h"

#include <cstring>
#include <utility>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "sdk/common/qx_config.h"
#include "services/sdk_event.h"

namespace QuillorySDK {
namespace {

// Until the remote-config half is wired in: the stored copy, else these shipped defaults.
struct Default {
    const char* key;
    int value;
};
constexpr Default kDefaults[] = {{"ads_interval", 90},      {"resume_ads", 1},
                                 {"show_collap_ad", 0},     {"time_reload_collap_ad", 30},
                                 {"show_open_ads", 1},      {"show_open_ads_first_open", 0},
                                 {"show_inter_startplaying", 0}};

int DefaultOf(const char* key) {
    for (const Default& d : kDefaults) {
        if (std::strcmp(d.key, key) == 0) return d.value;
    }
    return 0;
}

std::string Text(const AdParameters& parameters) {
    std::string out;
    for (const AdParameter& p : parameters) {
        out += (out.empty() ? "" : ", ") + p.name + "=";
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            out += *text;
        } else {
            out += std::to_string(std::get<double>(p.value));
        }
    }
    return "{" + out + "}";
}

services::SdkEvent<>& AnalyticsReady() {
    static services::SdkEvent<> e;
    return e;
}

}  // namespace

int AdLinks::GetIntData(const char* key) {
    return static_cast<int>(engine::Prefs::Get().GetInt(key, DefaultOf(key)));
}

bool AdLinks::GetBoolData(const char* key) { return GetIntData(key) == 1; }

int AdLinks::AFInterDisplayedTime() {
    return static_cast<int>(engine::Prefs::Get().GetInt(QX_Config::AF_INTER_DISPLAYED_TIMES, 0));
}

void AdLinks::SetAFInterDisplayedTime(int count) {
    engine::Prefs::Get().SetInt(QX_Config::AF_INTER_DISPLAYED_TIMES, count);
}

bool AdLinks::MediationEnableAd() { return engine::Prefs::Get().GetInt(QX_Config::MEDIATION_ENABLE_AD, 1) == 1; }

void AdLinks::PushAFEvent(const std::string& name) { engine::Log::Trace(engine::TraceChannel::Analytics, "af " + name); }

bool AdLinks::AnalyticsIsReady() { return true; }

int AdLinks::OnAnalyticsReady(std::function<void()> handler) { return AnalyticsReady().Add(std::move(handler)); }

void AdLinks::RemoveAnalyticsReady(int id) { AnalyticsReady().Remove(id); }

void AdLinks::LogAnalyticsEvent(const std::string& name, const AdParameters& parameters) {
    engine::Log::Trace(engine::TraceChannel::Analytics, "analytics " + name + " " + Text(parameters));
}

void AdLinks::LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                           const std::string& currency, const std::map<std::string, std::string>&) {
    engine::Log::Trace(engine::TraceChannel::Analytics,
                       "revenue " + network + " " + networkType + " " + std::to_string(revenue) + " " + currency);
}

namespace {
bool g_isCheckAOA = false;
}  // namespace

bool AdLinks::IsCheckAOA() { return g_isCheckAOA; }
void AdLinks::SetCheckAOA(bool checked) { g_isCheckAOA = checked; }
bool AdLinks::IsGetRemoteConfig() { return true; }

void AdLinks::CheckAOARemoteConfig() {
    if (appOpenCheck) appOpenCheck();
}

}  // namespace QuillorySDK
