// The remote-config half of the analytics manager: the defaults asset, the fetch and activation, and
// the copy of fetched values into the preference store.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/prefs/prefs.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/common/qx_utils.h"
#include "sdk/remote_config/qx_data.h"
#include "services/services.h"

namespace QuillorySDK {
namespace {

using Type = RemoteConfigData::DATA_TYPE;

services::AnalyticsService& Service() { return services::Services::Get().analytics(); }

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", s);
    return text;
}

/// A fetched number as the stored integer: truncated toward zero, within the 32-bit range it is read in.
int64_t TruncatedNumber(double v) {
    return static_cast<int64_t>(std::trunc(std::clamp(v, double(INT32_MIN), double(INT32_MAX))));
}

}  // namespace

void AnalyticsManager::InitRemoteConfigData() {
    _remoteConfigData = QX_RemoteConfig::Load(remoteConfigPath);
    if (_remoteConfigData) {
        QX_Utils::Log("Remote Config setup success");
    } else {
        QX_Utils::Log("Remote Config not set", engine::LogLevel::Warning);
    }
}

const RemoteConfigData* AnalyticsManager::GetRemoteConfigData(std::string_view key) const {
    return _remoteConfigData ? _remoteConfigData->Find(key) : nullptr;
}

void AnalyticsManager::FetchDataAsync() {
    QX_Utils::Log("Fetching data...");
    engine::Handle<AnalyticsManager> self(this);
    Service().FetchAsync([self] {
        if (AnalyticsManager* m = self.Get()) m->FetchComplete();
    });
}

void AnalyticsManager::FetchComplete() {
    const services::LastFetchInfo& info = Service().lastFetchInfo();
    switch (info.status) {
        case services::LastFetchStatus::Success: {
            const double fetchTime = info.fetchTime;
            Service().ActivateAsync([fetchTime] {
                QX_Utils::Log("Remote data loaded and ready (last fetch time " + Seconds(fetchTime) + ").");
            });
            break;
        }
        case services::LastFetchStatus::Failure:
            if (info.reason == services::FetchFailureReason::Throttled) {
                QX_Utils::Log("Fetch throttled until " + Seconds(info.throttledEndTime));
            } else if (info.reason == services::FetchFailureReason::Error) {
                QX_Utils::Log("Fetch failed for unknown reason");
            }
            break;
        case services::LastFetchStatus::Pending: QX_Utils::Log("Latest Fetch call still pending."); break;
        case services::LastFetchStatus::NoFetchYet: break;
    }
    GetRemoteConfig();
}

void AnalyticsManager::GetRemoteConfig() {
    QX_Utils::Log("==========> Get Remote Config");
    engine::Handle<AnalyticsManager> self(this);
    Service().FetchAsync([self] {
        Service().ActivateAsync([self] {
            if (AnalyticsManager* m = self.Get()) m->CopyRemoteValues();
        });
    });
}

void AnalyticsManager::CopyRemoteValues() {
    if (!_remoteConfigData) {
        QX_Utils::Log("Remote Config not set", engine::LogLevel::Warning);
        return;
    }
    engine::PrefsStore& prefs = engine::Prefs::Get();
    {
        // One commit for the whole copy: ten commits in a row cost a frame when the disk is busy.
        engine::PrefsStore::Batch batch(prefs);
        for (const RemoteConfigData& entry : _remoteConfigData->Data()) {
            const std::string& name = entry.VariableName;
            const services::ConfigValue value = Service().GetValue(name);
            // Only a value a successful fetch delivered (now, or cached from an earlier launch) replaces the
            // stored copy; without one, a launch offline would store the service's empty values over good ones.
            if (value.source != services::ValueSource::Remote) {
                QX_Utils::Log("Remote Config has no fetched value, keeping the stored one! variable: " + name);
                continue;
            }
            switch (entry.Type) {
                case Type::NUMBER:
                    prefs.SetInt(name, TruncatedNumber(value.AsDouble()));
                    QX_Utils::Log("Remote Config fetch success! variable: " + name +
                                  ", value: " + std::to_string(QX_Data::GetIntData(name)) + ", type Number");
                    break;
                case Type::BOOLEAN:
                    prefs.SetInt(name, QX_Utils::BoolToInt(value.AsBool()));
                    QX_Utils::Log("Remote Config fetch success! variable: " + name +
                                  ", value: " + (QX_Data::GetBoolData(name) ? "True" : "False") + ", type Boolean");
                    break;
                case Type::STRING:
                    prefs.SetString(name, value.AsString());
                    QX_Utils::Log("Remote Config fetch success! variable: " + name +
                                  ", value: " + QX_Data::GetStringData(name).value_or("") + ", type String");
                    break;
            }
        }
    }
    QX_Utils::Log("get remote config done");
    isGetRemoteConfig = true;
    CheckAOARemoteConfig();
}

}  // namespace QuillorySDK
