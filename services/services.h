// The running game's stand-ins of the outside services, with their settings and dispatcher.
#pragma once

#include <memory>
#include <string>

#include "services/analytics_service.h"
#include "services/attribution_service.h"
#include "services/service_dispatcher.h"
#include "services/service_store.h"
#include "services/services_settings.h"

namespace services {

struct ServicesDef {
    ServicesSettings settings;
    /// Headless runs wait for due work so they repeat exactly (see ServiceDispatcher).
    bool waitForWork = true;
    /// Where the event store lives; empty keeps it in memory.
    std::string dataDir;
};

/// A typed slot like the preference store's: the app installs what it built from the command line;
/// tests install their own or reset it. Main thread only.
class Services {
public:
    explicit Services(const ServicesDef& def);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The installed services; default ones (default settings, memory only) are made on first use.
    static Services& Get();
    /// The installed services, or null; never makes any.
    static Services* IfInstalled();
    static void Install(std::unique_ptr<Services> services);
    static void Reset();

    const ServicesSettings& settings() const { return settings_; }
    ServiceDispatcher& dispatcher() { return dispatcher_; }
    /// The event store and the remote-config cache.
    ServiceStore& store() { return store_; }
    AnalyticsService& analytics() { return analytics_; }
    AttributionService& attribution() { return attribution_; }
    GameAnalyticsService& gameAnalytics() { return gameAnalytics_; }

private:
    // Declared in the order they depend on each other: the stand-ins go first, the worker last.
    ServicesSettings settings_;
    ServiceDispatcher dispatcher_;
    ServiceStore store_;
    AnalyticsService analytics_;
    AttributionService attribution_;
    GameAnalyticsService gameAnalytics_;
};

}  // namespace services
