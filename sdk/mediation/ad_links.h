// What the ad modules need from the rest of the SDK and the game: remote values, the stored counters,
// analytics and attribution, and the app-open check. One place, so each link is made once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/analytics_service.h"

namespace QuillorySDK {

using AdParameters = std::vector<services::AnalyticsParameter>;

struct AdLinks {
    /// Remote values (the stored copy, else the shipped default).
    static int GetIntData(const char* key);
    static bool GetBoolData(const char* key);
    /// The install's count of opened interstitials, persisted.
    static int AFInterDisplayedTime();
    static void SetAFInterDisplayedTime(int count);
    static bool MediationEnableAd();

    /// An attribution funnel event with an empty value map.
    static void PushAFEvent(const std::string& name);
    /// The analytics service can take events.
    static bool AnalyticsIsReady();
    /// `handler` when analytics becomes ready; returns an id for RemoveAnalyticsReady.
    static int OnAnalyticsReady(std::function<void()> handler);
    static void RemoveAnalyticsReady(int id);
    static void LogAnalyticsEvent(const std::string& name, const AdParameters& parameters);
    /// A paid impression to the attribution SDK's ad-revenue module.
    static void LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                             const std::string& currency, const std::map<std::string, std::string>& values);

    /// The app-open check has run its decision (the analytics manager's flag).
    static bool IsCheckAOA();
    static void SetCheckAOA(bool checked);
    /// This launch's remote read has finished.
    static bool IsGetRemoteConfig();
    /// The analytics manager's app-open check: runs `appOpenCheck` (the game's app-open decision,
    /// installed by the game; nothing when none is).
    static void CheckAOARemoteConfig();
    static inline std::function<void()> appOpenCheck;

    /// The player's highest unlocked level (installed by the game; 1 when none is).
    static int HighestLevel() { return highestLevel ? highestLevel() : 1; }
    static inline std::function<int()> highestLevel;
};

}  // namespace QuillorySDK
