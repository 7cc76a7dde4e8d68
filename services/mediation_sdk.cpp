/*
 * Plays out the life of interstitial, rewarded and banner ads with results taken from the
 * settings. Start-up and loads finish through Later after a latency, set a flag and raise an
 * event; a show checks its flag, hands the screen to FullScreenAds or AdOverlays and reports the
 * impression. The caller loads interstitials and banners, while rewarded ads are loaded from here.
 * Interstitial and banner loads requested before Init has completed are remembered and begun then.
 */
#include "services/mediation_sdk.h"

#include <string>
#include <utility>

#include "services/ad_overlays.h"
#include "services/ad_trace.h"
#include "services/full_screen_ads.h"
#include "services/services.h"

namespace services {
namespace {

// Looked up on each call, so a delayed result follows the settings in force when it lands, not
// those at the time of the request.
const MediationSettings& Settings() { return Services::Get().settings().mediation; }

void Trace(const char* unit, std::string_view what, std::string_view detail = {}) {
    TraceAd(MediationSdk::kNetwork, unit, what, detail);
}

}  // namespace

MediationSdk& MediationSdk::Get() {
    static MediationSdk sdk;
    return sdk;
}

void MediationSdk::Reset() {
    ForgetPending();
    onInitCompleted.Clear();
    onImpressionData.Clear();
    for (auto* e : {&onInterReady, &onInterOpened, &onInterClicked, &onInterShowSucceeded, &onInterClosed,
                    &onRewardedAvailable, &onRewardedOpened, &onRewardedClosed, &onRewardedRewarded,
                    &onRewardedClicked, &onBannerLoaded, &onBannerClicked, &onBannerScreenPresented,
                    &onBannerScreenDismissed, &onBannerLeftApplication}) {
        e->Clear();
    }
    onInterLoadFailed.Clear();
    onInterShowFailed.Clear();
    onRewardedUnavailable.Clear();
    onRewardedShowFailed.Clear();
    onBannerLoadFailed.Clear();
    started_ = interLoading_ = interReady_ = rewardedLoading_ = rewardedReady_ = false;
    bannerLoaded_ = bannerWanted_ = bannerShown_ = false;
    interLoadQueued_ = bannerLoadQueued_ = false;
    interLoadsFailed_ = 0;
}

// For DefaultBanner this gives the instance name "house DefaultBanner" and the instance id
// "DefaultBanner-1".
AdInfo MediationSdk::Info(const char* unit) const {
    return AdInfo{unit, kServingNetwork, std::string(kServingNetwork) + " " + unit, std::string(unit) + "-1"};
}

void MediationSdk::ValidateIntegration() { Trace("sdk", "validate-integration"); }
void MediationSdk::SetConsent(bool granted) { Trace("sdk", "set-consent", granted ? "true" : "false"); }
void MediationSdk::SetMetaData(const std::string& key, const std::string& value) {
    Trace("sdk", "set-metadata", key + "=" + value);
}
void MediationSdk::SetNetworkStateTracking(bool on) { Trace("sdk", "network-state-tracking", on ? "on" : "off"); }
void MediationSdk::OnApplicationPause(bool paused) { Trace("sdk", paused ? "app-paused" : "app-resumed"); }

void MediationSdk::Init(const std::string& appKey) {
    Trace("sdk", "init", appKey);
    Later(Settings().startLatency, [this] {
        // Set before the handlers and the queued loads run; otherwise those loads would only be
        // queued again. A handler that loads an interstitial itself makes the queued one a no-op,
        // since interLoading_ is already set.
        started_ = true;
        Trace("sdk", "init-completed");
        onInitCompleted.Raise();
        LoadRewarded();
        // Loads asked for before the start begin now, as the real SDK queues them.
        if (std::exchange(interLoadQueued_, false)) LoadInterstitial();
        // bannerPosition_ holds the position of the last LoadBanner call, so several early calls
        // become one load at the latest position.
        if (std::exchange(bannerLoadQueued_, false)) LoadBanner(bannerPosition_);
    });
}

void MediationSdk::ReportImpression(const AdInfo& ad) {
    const double revenue = Settings().revenue;
    Trace(ad.adUnit.c_str(), "paid", std::to_string(revenue) + " USD");
    onImpressionData.Raise(ImpressionData{ad, revenue});
}

// --- Interstitial --------------------------------------------------------------------------------

void MediationSdk::LoadInterstitial() {
    Trace(kInterstitialUnit, "load");
    if (!started_) {
        interLoadQueued_ = true;
        return;
    }
    // A repeated request is dropped without an event: the load under way, or the ad already
    // waiting, serves it.
    if (interLoading_ || interReady_) return;
    interLoading_ = true;
    Later(Settings().interstitial.loadLatency, [this] {
        // Cleared before any event is raised, so a failure handler can call LoadInterstitial again
        // at once.
        interLoading_ = false;
        const InterstitialSettings& s = Settings().interstitial;
        std::string error;
        // The first loadFailures loads fail, whatever the fill setting says. With a value of 2,
        // the errors end in (1) and (2), and the third load goes on to the fill check. The count
        // starts over only in Reset.
        if (interLoadsFailed_ < s.loadFailures) {
            ++interLoadsFailed_;
            error = "Load failed: network error (" + std::to_string(interLoadsFailed_) + ")";
        } else if (!s.fill) {
            error = "No fill";
        }
        if (!error.empty()) {
            Trace(kInterstitialUnit, "failed", error);
            onInterLoadFailed.Raise(error);
            return;
        }
        // Set before onInterReady is raised, so a handler may show the ad straight away.
        interReady_ = true;
        Trace(kInterstitialUnit, "ready");
        onInterReady.Raise(Info(kInterstitialUnit));
    });
}

// Shared gate of both full-screen formats. On false the failure event is already queued and the
// caller must leave its ready flag alone, so the ad can still be shown later; on true the caller
// must clear the flag. The event references are used after this returns, so they have to be
// members of the SDK object, and unit has to be a constant that outlives the ad.
bool MediationSdk::BeginFullScreen(FullScreenKind kind, const char* unit, bool ready, bool showFails,
                                   const FullScreenSettings& look,
                                   SdkEvent<const std::string&, const AdInfo&>& showFailed,
                                   SdkEvent<const AdInfo&>& clicked, std::function<void(AdExit)> onExit) {
    const AdInfo info = Info(unit);
    // The message names a missing ad only when ready is false; a forced failure and another ad on
    // screen both give "Show failed".
    if (!ready || showFails || FullScreenAds::Get().IsUp()) {
        Emit(unit, "show-failed", showFailed, std::string(ready ? "Show failed" : "No ad ready to show"), info);
        return false;
    }
    FullScreenLook screen;
    screen.kind = kind;
    screen.unit = unit;
    screen.duration = look.duration;
    screen.skippable = look.skippable;
    // The result of Begin can be ignored because IsUp was checked just above. The app loses its
    // focus inside this call, before the queued "opened" event is delivered.
    FullScreenAds::Get().Begin(screen, std::move(onExit),
                               [this, unit, &clicked, info] { Emit(unit, "clicked", clicked, info); });
    return true;
}

void MediationSdk::ShowInterstitial() {
    Trace(kInterstitialUnit, "show");
    const AdInfo info = Info(kInterstitialUnit);
    const InterstitialSettings& s = Settings().interstitial;
    // The look is not skippable, so the ad can only end as Closed and the exit handler has no need
    // to look at its argument.
    if (!BeginFullScreen(FullScreenKind::Interstitial, kInterstitialUnit, interReady_, s.showFails, {s.duration, false},
                         onInterShowFailed, onInterClicked,
                         [this, info](AdExit) { Emit(kInterstitialUnit, "closed", onInterClosed, info); })) {
        return;
    }
    // The ad is used up. Nothing here loads the next one; the caller has to ask with
    // LoadInterstitial.
    interReady_ = false;
    Emit(kInterstitialUnit, "opened", onInterOpened, info);
    Emit(kInterstitialUnit, "show-succeeded", onInterShowSucceeded, info);
    Later(0, [this, info] { ReportImpression(info); });
}

// --- Rewarded ------------------------------------------------------------------------------------

void MediationSdk::LoadRewarded() {
    // Checked before the trace, so a request that is not needed leaves no "load" line.
    if (rewardedLoading_ || rewardedReady_) return;
    rewardedLoading_ = true;
    Trace(kRewardedUnit, "load");
    Later(Settings().rewarded.loadLatency, [this] {
        rewardedLoading_ = false;
        if (!Settings().rewarded.fill) {
            Trace(kRewardedUnit, "unavailable");
            onRewardedUnavailable.Raise();
            return;
        }
        rewardedReady_ = true;
        Trace(kRewardedUnit, "available");
        onRewardedAvailable.Raise(Info(kRewardedUnit));
    });
}

void MediationSdk::ShowRewarded() {
    Trace(kRewardedUnit, "show");
    const AdInfo info = Info(kRewardedUnit);
    const RewardedSettings& s = Settings().rewarded;
    // Runs when the player leaves the ad, and reads the reward timing then. BeforeClose queues
    // rewarded, then closed; AfterClose queues closed first, so a listener must not take a close
    // without a reward as final. A skipped ad still raises closed.
    auto onExit = [this, info](AdExit how) {
        const RewardTiming timing = Settings().rewarded.reward;
        // A skipped video earns nothing; a watched one is rewarded before or after its close, as the
        // network happens to report it.
        const bool earned = how == AdExit::Closed && timing != RewardTiming::None;
        if (earned && timing == RewardTiming::BeforeClose) Emit(kRewardedUnit, "rewarded", onRewardedRewarded, info);
        Emit(kRewardedUnit, "closed", onRewardedClosed, info);
        Later(0, [this] { LoadRewarded(); });
        if (earned && timing == RewardTiming::AfterClose) Emit(kRewardedUnit, "rewarded", onRewardedRewarded, info);
    };
    if (!BeginFullScreen(FullScreenKind::Rewarded, kRewardedUnit, rewardedReady_, s.showFails, {s.duration, true},
                         onRewardedShowFailed, onRewardedClicked, onExit)) {
        return;
    }
    // Has to be cleared before the player leaves: the reload queued on exit returns early while
    // rewardedReady_ is true.
    rewardedReady_ = false;
    Emit(kRewardedUnit, "opened", onRewardedOpened, info);
    Later(0, [this, info] { ReportImpression(info); });
}

// --- Banner --------------------------------------------------------------------------------------

void MediationSdk::LoadBanner(MediationBannerPosition position) {
    Trace(kBannerUnit, "load", position == MediationBannerPosition::Top ? "top" : "bottom");
    // Stored before the start check, so a queued load keeps its position.
    bannerPosition_ = position;
    if (!started_) {
        bannerLoadQueued_ = true;
        return;
    }
    Later(Settings().banner.loadLatency, [this] {
        // Without fill, bannerLoaded_ and bannerShown_ keep their values, so a banner from an
        // earlier load stays up.
        if (!Settings().banner.fill) {
            Trace(kBannerUnit, "failed", "No fill");
            onBannerLoadFailed.Raise("No fill");
            return;
        }
        bannerLoaded_ = true;
        Trace(kBannerUnit, "loaded");
        onBannerLoaded.Raise(Info(kBannerUnit));
        // A fresh load counts as a new banner: clearing the flag lets it be put on screen again
        // and paid as another impression, even if the previous one was still showing.
        bannerShown_ = false;
        ShowBannerIfWanted();
    });
}

void MediationSdk::ShowBannerIfWanted() {
    // Lets DisplayBanner and the load finish in either order: whichever comes second finds both
    // flags set and shows the banner. bannerShown_ keeps a repeated DisplayBanner from reporting a
    // second impression.
    if (!bannerLoaded_ || !bannerWanted_ || bannerShown_) return;
    bannerShown_ = true;
    if (AdOverlays* view = AdOverlays::Current()) {
        BannerLook look;
        look.top = bannerPosition_ == MediationBannerPosition::Top;
        view->ShowBanner(BannerSlot::Mediation, look);
    }
    // Reported with or without a view. bannerLoaded_ survives HideBanner, so hiding and displaying
    // again needs no load but does report another impression.
    ReportImpression(Info(kBannerUnit));
}

void MediationSdk::DisplayBanner() {
    Trace(kBannerUnit, "display");
    bannerWanted_ = true;
    ShowBannerIfWanted();
}

void MediationSdk::HideBanner() {
    Trace(kBannerUnit, "hide");
    bannerWanted_ = false;
    // Hiding a banner that is not up yet only withdraws the wish, so a load that lands later stays
    // off screen.
    if (!bannerShown_) return;
    bannerShown_ = false;
    if (AdOverlays* view = AdOverlays::Current()) view->HideBanner(BannerSlot::Mediation);
}

void MediationSdk::ClickBanner() {
    if (!bannerShown_) return;
    const AdInfo info = Info(kBannerUnit);
    Emit(kBannerUnit, "clicked", onBannerClicked, info);
    Emit(kBannerUnit, "left-application", onBannerLeftApplication, info);
}

}  // namespace services
