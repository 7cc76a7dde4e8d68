/*
 * Simulates an analytics and remote-config backend from the settings, with the dispatcher
 * supplying delays and callbacks and the store keeping events and cached values. Remote values
 * move through three maps: a successful FetchAsync fills fetched_, ActivateAsync copies that into
 * active_ and saves it, and GetValue reads active_ before defaults_. A caller should wait for the
 * fetch's callback before activating, or the new values may stay unseen until the next activation.
 */
#include "services/analytics_service.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/json_values.h"
#include "engine/core/log.h"
#include "services/service_dispatcher.h"
#include "services/service_store.h"

namespace services {
namespace {

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// How long a throttled fetch keeps the service from fetching again.
constexpr double kThrottleSeconds = 3600;

}  // namespace

double ConfigValue::AsDouble() const {
    if (const double* d = std::get_if<double>(&value)) return *d;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    const std::string& s = std::get<std::string>(value);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // The whole text must parse: "12.5" gives 12.5, while "12px" stops at "p" and gives 0.
    return (end && *end == '\0' && !s.empty()) ? d : 0;
}

bool ConfigValue::AsBool() const {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const double* d = std::get_if<double>(&value)) return *d != 0;
    const std::string s = Lower(std::get<std::string>(value));
    return s == "true" || s == "1";
}

std::string ConfigValue::AsString() const {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    // The JSON writer keeps a fraction on whole doubles, so 5 becomes "5.0".
    return nlohmann::json(std::get<double>(value)).dump();
}

std::string ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    // ordered_json keeps the caller's order; a repeated name keeps its first place and takes the
    // last value.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        std::visit([&](const auto& v) { j[p.name] = v; }, p.value);
    }
    return j.dump();
}

// Starting from the cached values lets GetValue serve what an earlier run activated before any
// fetch ends.
AnalyticsService::AnalyticsService(const ServicesSettings& settings, ServiceDispatcher& dispatcher, ServiceStore& store)
    : settings_(settings), dispatcher_(dispatcher), store_(store), active_(store.cachedRemoteValues()) {}

void AnalyticsService::CheckAndFixDependencies(std::function<void(bool)> done) {
    const bool available = settings_.remoteConfig.dependencies == Dependencies::Available;
    dispatcher_.Submit<bool>(settings_.analytics.readyLatency, [available] { return available; }, std::move(done));
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    const std::string params = ParametersJson(parameters);
    engine::Log::Trace(engine::TraceChannel::Analytics,
                       "analytics " + name + (parameters.empty() ? std::string() : " " + params));
    // The store gets "{}" for an event without parameters; the trace line omits it.
    store_.Append({"analytics", name, params});
}

// Replaces the whole set, dropping defaults registered earlier.
void AnalyticsService::SetDefaults(const std::map<std::string, RemoteValue>& defaults) { defaults_ = defaults; }

void AnalyticsService::FetchAsync(std::function<void()> done) {
    struct Outcome {
        LastFetchInfo info;
        std::map<std::string, RemoteValue> values;
    };
    // Copied so that the worker job touches neither this object nor the shared settings.
    const RemoteConfigSettings config = settings_.remoteConfig;
    // The "server" answers on the worker, from the settings alone.
    dispatcher_.Submit<Outcome>(
        config.latency,
        [config] {
            Outcome o;
            switch (config.fetch) {
                case FetchOutcome::Success:
                    o.info.status = LastFetchStatus::Success;
                    o.values = config.values;
                    break;
                case FetchOutcome::Throttled:
                    o.info.status = LastFetchStatus::Failure;
                    o.info.reason = FetchFailureReason::Throttled;
                    break;
                case FetchOutcome::Error:
                    o.info.status = LastFetchStatus::Failure;
                    o.info.reason = FetchFailureReason::Error;
                    break;
                case FetchOutcome::Offline:
                    o.info.status = LastFetchStatus::Failure;
                    o.info.reason = FetchFailureReason::Other;
                    break;
                case FetchOutcome::Pending: o.info.status = LastFetchStatus::Pending; break;
            }
            return o;
        },
        [this, done = std::move(done)](Outcome o) {
            o.info.fetchTime = ServiceDispatcher::Now();
            // A throttled fetch that ends at 100 s gets an end time of 3700 s.
            if (o.info.reason == FetchFailureReason::Throttled) o.info.throttledEndTime = o.info.fetchTime + kThrottleSeconds;
            lastFetch_ = o.info;
            // Any other outcome leaves fetched_ and hasFetched_ alone, so an earlier success not
            // yet activated can still be activated.
            if (o.info.status == LastFetchStatus::Success) {
                fetched_ = std::move(o.values);
                hasFetched_ = true;
            }
            engine::Log::Trace(engine::TraceChannel::Analytics,
                               std::string("remote config fetch ") +
                                   (o.info.status == LastFetchStatus::Success ? "success" : "unsuccessful"));
            if (done) done();
        });
}

void AnalyticsService::ActivateAsync(std::function<void()> done) {
    dispatcher_.Post(settings_.remoteConfig.latency, [this, done = std::move(done)] {
        // Tested when the delayed step runs, not at the call, so a fetch that ends in between is
        // included. Without new values nothing is copied or saved, yet done still runs.
        if (hasFetched_) {
            // A full replacement: a key missing from this fetch falls back to its default in
            // GetValue, even if it was active before.
            active_ = fetched_;
            hasFetched_ = false;
            store_.SaveRemoteValues(active_);
        }
        if (done) done();
    });
}

ConfigValue AnalyticsService::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {ValueSource::Remote, it->second};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {ValueSource::Default, it->second};
    return {};
}

}  // namespace services
