/*
 * Answers typed lookups from the preferences, falling back to the default text that the
 * remote-config entry carries. The keyed getters go through Entry first, so a key without an entry
 * never reaches the preferences. The fixed-key accessors at the end skip that lookup and carry
 * their defaults in code.
 */
#include "sdk/remote_config/qx_data.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/prefs/prefs.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/common/qx_config.h"
#include "sdk/common/qx_utils.h"

namespace QuillorySDK {
namespace {

// A missing AnalyticsManager instance counts as an unknown key and logs the same warning.
const RemoteConfigData* Entry(std::string_view key) {
    const AnalyticsManager* manager = AnalyticsManager::Instance();
    const RemoteConfigData* entry = manager ? manager->GetRemoteConfigData(key) : nullptr;
    if (!entry) {
        QX_Utils::Log("Fetching Remote Config Data Key " + std::string(key) + " not found!", engine::LogLevel::Warning);
    }
    return entry;
}

int32_t ToInt32(int64_t v) {
    // Clamps instead of wrapping: a stored 3000000000 reads as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t QX_Data::GetIntData(std::string_view key) {
    const RemoteConfigData* e = Entry(key);
    if (!e) return 0;
    int32_t def = 0;
    // from_chars leaves def at 0 when the text has no leading number or overflows int32; "12abc"
    // would give 12.
    std::from_chars(e->DefaultValue.data(), e->DefaultValue.data() + e->DefaultValue.size(), def);
    return ToInt32(engine::Prefs::Get().GetInt(e->VariableName, def));
}

bool QX_Data::GetBoolData(std::string_view key) {
    const RemoteConfigData* e = Entry(key);
    if (!e) return false;
    const int64_t def = QX_Utils::StringToBool(e->DefaultValue) ? 1 : 0;
    // Only exactly 1 is true; a stored 2 reads as false.
    return engine::Prefs::Get().GetInt(e->VariableName, def) == 1;
}

std::optional<std::string> QX_Data::GetStringData(std::string_view key) {
    const RemoteConfigData* e = Entry(key);
    if (!e) return std::nullopt;
    return engine::Prefs::Get().GetString(e->VariableName, e->DefaultValue);
}

int32_t QX_Data::GetAFInterDisplayedTime() {
    return ToInt32(engine::Prefs::Get().GetInt(QX_Config::AF_INTER_DISPLAYED_TIMES, 0));
}

void QX_Data::SetAFInterDisplayedTime(int32_t count) {
    engine::Prefs::Get().SetInt(QX_Config::AF_INTER_DISPLAYED_TIMES, count);
}

bool QX_Data::GetMediationEnableAd() { return engine::Prefs::Get().GetInt(QX_Config::MEDIATION_ENABLE_AD, 1) == 1; }

void QX_Data::SetMediationEnableAd(bool enabled) {
    engine::Prefs::Get().SetInt(QX_Config::MEDIATION_ENABLE_AD, QX_Utils::BoolToInt(enabled));
}

}  // namespace QuillorySDK
