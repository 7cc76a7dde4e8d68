// Stand-in of the analytics and remote-configuration service: dependency check, events with
// parameters, session time-out, in-app defaults, fetch, activate, value lookup and last-fetch
// information, behaving as its settings say.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "services/services_settings.h"

namespace services {

class ServiceDispatcher;
class ServiceStore;

/// One event parameter: a text or a number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Where a looked-up value came from.
enum class ValueSource { Static, Default, Remote };

/// A remote value as the service hands it out, convertible as the service converts.
struct ConfigValue {
    /// Remote: delivered by a successful fetch (now or earlier, cached) and activated; Default: the
    /// in-app default registered for the key; Static: the empty value (0, false, "").
    ValueSource source = ValueSource::Static;
    RemoteValue value = std::string();

    double AsDouble() const;
    /// true for a true boolean, a non-zero number, or the text "true" or "1" in any case.
    bool AsBool() const;
    std::string AsString() const;
};

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error, Other };

struct LastFetchInfo {
    LastFetchStatus status = LastFetchStatus::NoFetchYet;
    FetchFailureReason reason = FetchFailureReason::None;
    /// Seconds of the services' clock when the last fetch ended.
    double fetchTime = 0;
    /// Throttled: when fetching is allowed again, same clock.
    double throttledEndTime = 0;
};

/// Main thread only; every callback comes through the dispatcher.
class AnalyticsService {
public:
    AnalyticsService(const ServicesSettings& settings, ServiceDispatcher& dispatcher, ServiceStore& store);

    /// `done(true)` when the dependencies are available, after `analytics.readyLatency`.
    void CheckAndFixDependencies(std::function<void(bool available)> done);
    /// Sends an event: traced as "analytics <name>" (with its parameters) and kept in the event store.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetSessionTimeout(double seconds) { sessionTimeout_ = seconds; }
    double sessionTimeout() const { return sessionTimeout_; }
    void SetDefaults(const std::map<std::string, RemoteValue>& defaults);

    /// A fetch ending as `remoteConfig.fetch` says after `remoteConfig.latency`; a success holds the
    /// server's values for the next activation. `done` runs whatever the end.
    void FetchAsync(std::function<void()> done);
    /// Makes the last successful fetch's values the active ones (and the cached ones); `done` after
    /// `remoteConfig.latency`.
    void ActivateAsync(std::function<void()> done);
    /// The active value of `key`, else its in-app default, else the empty value.
    ConfigValue GetValue(const std::string& key) const;
    const LastFetchInfo& lastFetchInfo() const { return lastFetch_; }

private:
    const ServicesSettings& settings_;
    ServiceDispatcher& dispatcher_;
    ServiceStore& store_;
    double sessionTimeout_ = 1800;
    std::map<std::string, RemoteValue> defaults_;
    std::map<std::string, RemoteValue> active_;
    std::map<std::string, RemoteValue> fetched_;
    bool hasFetched_ = false;
    LastFetchInfo lastFetch_;
};

/// Parameters as the JSON text the trace and the event store show.
std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters);

}  // namespace services
