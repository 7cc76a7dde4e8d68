// How the ad stand-ins' screens look: the game draws them (in its own style) behind this interface,
// while the stand-ins decide when they open, what their buttons do and when they close.
#pragma once

#include <string>

namespace services {

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

/// What a full-screen ad shows.
struct FullScreenLook {
    FullScreenKind kind = FullScreenKind::Interstitial;
    std::string unit;
    /// Seconds until the close button appears.
    double duration = 5;
    /// A smaller skip button is offered from the start (rewarded: leaving early earns nothing).
    bool skippable = false;
};

enum class BannerSlot { Mediation, Collapsible };

struct BannerLook {
    bool top = false;
    /// Opens tall, with a button that collapses it to a strip.
    bool collapsible = false;
};

/// The view. Its buttons call back into the stand-ins (FullScreenAds, ConsentSdk, MediationSdk,
/// Network2Sdk). One view is installed at a time; without one, the stand-ins run as a player who
/// waits out every ad and accepts the consent form would.
class AdOverlays {
public:
    virtual ~AdOverlays() = default;

    static void Install(AdOverlays* view);
    static AdOverlays* Current();

    virtual void OpenFullScreen(const FullScreenLook& look) = 0;
    /// Seconds until the close button appears; at 0 or below it shows.
    virtual void SetFullScreenTimeLeft(double secondsLeft) = 0;
    virtual void CloseFullScreen() = 0;

    virtual void OpenConsentForm() = 0;
    virtual void CloseConsentForm() = 0;

    virtual void ShowBanner(BannerSlot slot, const BannerLook& look) = 0;
    virtual void HideBanner(BannerSlot slot) = 0;
};

}  // namespace services
