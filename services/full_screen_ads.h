// The one full-screen ad on screen at a time (interstitial, rewarded or app-open, of either network):
// it takes the app's focus while it is up, counts down to its close button on the services' clock,
// and gives the focus back before it reports how the player left it.
#pragma once

#include <functional>
#include <optional>

#include "services/ad_overlays.h"

namespace services {

enum class AdExit { Closed, Skipped };

class FullScreenAds {
public:
    static FullScreenAds& Get();

    /// Opens `look`: the app loses its focus now. `onExit` runs once, after the focus came back, when
    /// the player leaves the ad; `onClick` on each tap on the ad itself. False (nothing opens) while
    /// another ad is up.
    bool Begin(const FullScreenLook& look, std::function<void(AdExit)> onExit, std::function<void()> onClick);
    bool IsUp() const { return current_.has_value(); }
    /// Seconds the ad on screen has been up; 0 when none.
    double Elapsed() const;

    /// Once a frame, focused or not: the countdown; without a view the ad closes when it may.
    void Tick();
    /// The close button: leaves the ad once its duration has passed; before that it does nothing.
    void Close();
    /// The skip button of a skippable ad: leaves it at once.
    void Skip();
    void Click();

    /// Drops the ad on screen without a report and gives the focus back (a test's fresh launch).
    void Reset();

private:
    struct Session {
        FullScreenLook look;
        double start;
        std::function<void(AdExit)> onExit;
        std::function<void()> onClick;
    };
    void Leave(AdExit how);

    std::optional<Session> current_;
};

}  // namespace services
