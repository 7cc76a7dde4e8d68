// Stand-in of the ad mediation SDK: start-up, interstitial, rewarded and banner ads of one house
// network, and impression data. Behaviour comes from the mediation section of the service settings;
// every event is raised on the main thread through the dispatcher, in the order the real SDK raises
// them: a full-screen ad opens, takes the app's focus, gives it back, then reports its close.
#pragma once

#include <optional>
#include <string>

#include "services/ad_overlays.h"
#include "services/ad_trace.h"
#include "services/full_screen_ads.h"
#include "services/sdk_event.h"
#include "services/stand_in.h"

namespace services {

/// The ad that an event is about.
struct AdInfo {
    std::string adUnit;        ///< the format's unit ("DefaultInterstitial", ...)
    std::string adNetwork;     ///< the network that served it
    std::string instanceName;
    std::string instanceId;
};

struct ImpressionData {
    AdInfo ad;
    /// USD; none when the network reports no revenue for the impression.
    std::optional<double> revenue;
};

enum class MediationBannerPosition { Top, Bottom };

class MediationSdk final : public StandIn {
public:
    static constexpr const char* kNetwork = "mediation";
    static constexpr const char* kInterstitialUnit = "DefaultInterstitial";
    static constexpr const char* kRewardedUnit = "DefaultRewardedVideo";
    static constexpr const char* kBannerUnit = "DefaultBanner";
    /// The network that serves every ad of the stand-in: the game's own house ads.
    static constexpr const char* kServingNetwork = "house";

    static MediationSdk& Get();
    /// Back to a never-started SDK; handlers and pending results are dropped (a test's fresh launch).
    void Reset();

    // Start-up.
    std::string Version() const { return "8.1.0-local"; }
    void ValidateIntegration();
    void SetConsent(bool granted);
    void SetMetaData(const std::string& key, const std::string& value);
    /// Starts the SDK; `onInitCompleted` after the start latency, then the first rewarded load.
    void Init(const std::string& appKey);
    void SetNetworkStateTracking(bool on);
    void OnApplicationPause(bool paused);
    bool started() const { return started_; }

    SdkEvent<> onInitCompleted;
    SdkEvent<const ImpressionData&> onImpressionData;

    // Interstitial.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return interReady_; }
    void ShowInterstitial();
    SdkEvent<const AdInfo&> onInterReady, onInterOpened, onInterClicked, onInterShowSucceeded, onInterClosed;
    SdkEvent<const std::string&> onInterLoadFailed;
    SdkEvent<const std::string&, const AdInfo&> onInterShowFailed;

    // Rewarded: the SDK loads these itself, once started and after every show.
    bool IsRewardedAvailable() const { return rewardedReady_; }
    void ShowRewarded();
    SdkEvent<const AdInfo&> onRewardedAvailable, onRewardedOpened, onRewardedClosed, onRewardedRewarded,
        onRewardedClicked;
    SdkEvent<> onRewardedUnavailable;
    SdkEvent<const std::string&, const AdInfo&> onRewardedShowFailed;

    // Banner.
    void LoadBanner(MediationBannerPosition position);
    void DisplayBanner();
    void HideBanner();
    /// A tap on the banner strip: the click, then the player leaves the app for the ad's page.
    void ClickBanner();
    SdkEvent<const AdInfo&> onBannerLoaded, onBannerClicked, onBannerScreenPresented, onBannerScreenDismissed,
        onBannerLeftApplication;
    SdkEvent<const std::string&> onBannerLoadFailed;

private:
    struct FullScreenSettings {
        double duration;
        bool skippable;
    };
    /// Raises `event(args...)` at the next pump, traced as `what` of `unit`.
    template <class... Args, class... Values>
    void Emit(const char* unit, const char* what, SdkEvent<Args...>& event, Values... values) {
        Later(0, [unit, what, &event, values...] {
            TraceAd(kNetwork, unit, what);
            event.Raise(values...);
        });
    }
    /// Opens the full-screen ad of `unit` when it is ready and may show; otherwise raises `showFailed`.
    bool BeginFullScreen(FullScreenKind kind, const char* unit, bool ready, bool showFails,
                         const FullScreenSettings& look, SdkEvent<const std::string&, const AdInfo&>& showFailed,
                         SdkEvent<const AdInfo&>& clicked, std::function<void(AdExit)> onExit);
    AdInfo Info(const char* unit) const;
    void LoadRewarded();
    void ReportImpression(const AdInfo& ad);
    void ShowBannerIfWanted();

    bool started_ = false;
    bool interLoadQueued_ = false, bannerLoadQueued_ = false;
    bool interLoading_ = false, interReady_ = false;
    int interLoadsFailed_ = 0;
    bool rewardedLoading_ = false, rewardedReady_ = false;
    bool bannerLoaded_ = false, bannerWanted_ = false, bannerShown_ = false;
    MediationBannerPosition bannerPosition_ = MediationBannerPosition::Bottom;
};

}  // namespace services
