// What the ad modules need from the rest of the SDK and the game: remote values, the stored counters,
// analytics and attribution, and the app-open check. One place, so each link is made once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <variant>

namespace QuillorySDK {

/// One analytics event parameter: a text or a number.
struct AdParameter {
    std::string name;
    std::variant<std::string, double> value;
};
using AdParameters = std::vector<AdParameter>;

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
    /// `handler` once analytics becomes ready; returns an id for RemoveAnalyticsReady.
    static int OnAnalyticsReady(std::function<void()> handler);
    static void RemoveAnalyticsReady(int id);
    static void LogAnalyticsEvent(const std::string& name, const AdParameters& parameters);
    /// A paid impression to the attribution SDK's ad-revenue module.
    static void LogAdRevenue(const std::string& network, const std::string& networkType, double revenue,
                             const std::string& currency, const std::map<std::string, std::string>& values);

    /// The app-open check has run its decision.
    static bool IsCheckAOA();
    static void SetCheckAOA(bool checked);
    /// This launch's remote read has finished.
    static bool IsGetRemoteConfig();
    /// Runs the app-open check (installed by the game; nothing when none is).
    static void CheckAOARemoteConfig();
    static inline std::function<void()> appOpenCheck;

    /// The player's highest unlocked level (installed by the game; 1 when none is).
    static int HighestLevel() { return highestLevel ? highestLevel() : 1; }
    static inline std::function<int()> highestLevel;
};

}  // namespace QuillorySDK
