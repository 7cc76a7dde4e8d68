// The game's only entry point to ads.
#pragma once

#include <functional>

/// Static. Until the mediation layer is wired in, each call writes what it was asked on the ads trace
/// channel; a rewarded request then reports failure so no reward is granted without an ad, and the
/// toast "No Ads Available" shows.
class PrivateAdManager {
public:
    /// Toast text shown when a rewarded ad fails.
    static constexpr const char* NO_ADS = "No Ads Available";

    /// Asks for an interstitial; `callback` (may be empty) gets the success flag. Game callers pass
    /// `isResume` false and no callback.
    static void ShowInter(bool isResume, std::function<void(bool)> callback);
    /// Asks for a rewarded ad; `callback` (required) gets true exactly when the reward is earned.
    static void ShowRewarded(std::function<void(bool)> callback);
    static void ShowMediationBanner();
    static void ShowCollapsibleBanner();
};
