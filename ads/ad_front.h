// What the game's ad calls are answered by: the real mediation layer in the app, a test's double in
// the tests. PrivateAdManager forwards to the one installed front.
#pragma once

#include <functional>

class AdFront {
public:
    virtual ~AdFront() = default;

    /// An interstitial; `callback` (may be empty) gets true when the ad closes, false when it is not
    /// ready or fails to show, and is not called while the interval has not passed.
    virtual void ShowInter(bool isResume, std::function<void(bool)> callback) = 0;
    /// A rewarded ad; `callback` (never empty) gets true exactly when the reward is earned.
    virtual void ShowRewarded(std::function<void(bool)> callback) = 0;
    virtual void ShowMediationBanner() = 0;
    virtual void ShowCollapsibleBanner() = 0;
};
