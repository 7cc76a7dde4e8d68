// The game's only entry point to ads.
#pragma once

#include <functional>

class AdFront;

/// Static. Each call writes what it was asked on the ads trace channel and forwards to the installed
/// `AdFront`. With none installed, a rewarded request fails (no reward without an ad) and the other
/// calls do nothing.
class PrivateAdManager {
public:
    /// Toast text shown when a rewarded ad fails.
    static constexpr const char* NO_ADS = "No Ads Available";

    /// Asks for an interstitial; `callback` (may be empty) gets the success flag. Game callers pass
    /// `isResume` false and no callback.
    static void ShowInter(bool isResume, std::function<void(bool)> callback);
    /// Asks for a rewarded ad; `callback` (required) gets true exactly when the reward is earned. Every
    /// false is followed by the toast "No Ads Available".
    static void ShowRewarded(std::function<void(bool)> callback);
    static void ShowMediationBanner();
    static void ShowCollapsibleBanner();

    /// Makes `front` (not owned; none for the built-in failing front) answer every call from now on;
    /// returns the front installed before, so a scoped owner can put it back.
    static AdFront* InstallFront(AdFront* front);
    /// The front answering calls now (the built-in one when none is installed).
    static AdFront& Front();
};
