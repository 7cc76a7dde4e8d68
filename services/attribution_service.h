// Stand-ins of the attribution SDK (in-app events, its ad-revenue module) and of the game-analytics
// SDK, which the game only starts.
#pragma once

#include <map>
#include <string>

namespace services {

class ServiceStore;

/// Main thread only. Every event and revenue report is traced and kept in the event store.
class AttributionService {
public:
    explicit AttributionService(ServiceStore& store) : store_(store) {}

    void SetHost(const std::string& prefix, const std::string& host);
    /// An in-app event with its value map: traced as "af <name>".
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

    /// Starts the ad-revenue module.
    void StartAdRevenue();
    bool adRevenueStarted() const { return adRevenueStarted_; }
    /// One paid impression: traced as "revenue <network> <networkType> <revenue> <currency> <map>".
    void LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                      const std::string& currency, const std::map<std::string, std::string>& values);

    const std::string& host() const { return host_; }

private:
    ServiceStore& store_;
    std::string host_;
    bool adRevenueStarted_ = false;
};

class GameAnalyticsService {
public:
    void Initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace services
