#include "services/mediation_sdk.h"

#include <string>
#include <utility>

#include "services/ad_overlays.h"
#include "services/ad_trace.h"
#include "services/full_screen_ads.h"
#include "services/services.h"

namespace services {
namespace {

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
        started_ = true;
        Trace("sdk", "init-completed");
        onInitCompleted.Raise();
        LoadRewarded();
        // Loads asked for before the start begin now, as the real SDK queues them.
        if (std::exchange(interLoadQueued_, false)) LoadInterstitial();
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
    if (interLoading_ || interReady_) return;
    interLoading_ = true;
    Later(Settings().interstitial.loadLatency, [this] {
        interLoading_ = false;
        const InterstitialSettings& s = Settings().interstitial;
        std::string error;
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
        interReady_ = true;
        Trace(kInterstitialUnit, "ready");
        onInterReady.Raise(Info(kInterstitialUnit));
    });
}

void MediationSdk::ShowInterstitial() {
    Trace(kInterstitialUnit, "show");
    const AdInfo info = Info(kInterstitialUnit);
    if (!interReady_ || Settings().interstitial.showFails || FullScreenAds::Get().IsUp()) {
        const std::string error = interReady_ ? "Show failed" : "No ad ready to show";
        Later(0, [this, info, error] {
            Trace(kInterstitialUnit, "show-failed", error);
            onInterShowFailed.Raise(error, info);
        });
        return;
    }
    interReady_ = false;
    FullScreenLook look;
    look.kind = FullScreenKind::Interstitial;
    look.unit = kInterstitialUnit;
    look.duration = Settings().interstitial.duration;
    FullScreenAds::Get().Begin(
        look,
        [this, info](AdExit) {
            Later(0, [this, info] {
                Trace(kInterstitialUnit, "closed");
                onInterClosed.Raise(info);
            });
        },
        [this, info] {
            Later(0, [this, info] {
                Trace(kInterstitialUnit, "clicked");
                onInterClicked.Raise(info);
            });
        });
    Later(0, [this, info] {
        Trace(kInterstitialUnit, "opened");
        onInterOpened.Raise(info);
        Trace(kInterstitialUnit, "show-succeeded");
        onInterShowSucceeded.Raise(info);
        ReportImpression(info);
    });
}

// --- Rewarded ------------------------------------------------------------------------------------

void MediationSdk::LoadRewarded() {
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
    if (!rewardedReady_ || Settings().rewarded.showFails || FullScreenAds::Get().IsUp()) {
        const std::string error = rewardedReady_ ? "Show failed" : "No ad available to show";
        Later(0, [this, info, error] {
            Trace(kRewardedUnit, "show-failed", error);
            onRewardedShowFailed.Raise(error, info);
        });
        return;
    }
    rewardedReady_ = false;
    FullScreenLook look;
    look.kind = FullScreenKind::Rewarded;
    look.unit = kRewardedUnit;
    look.duration = Settings().rewarded.duration;
    look.skippable = true;
    FullScreenAds::Get().Begin(
        look,
        [this, info](AdExit how) {
            const RewardTiming timing = Settings().rewarded.reward;
            // A skipped video earns nothing; a watched one is rewarded before or after its close, as
            // the network happens to report it.
            const bool earned = how == AdExit::Closed && timing != RewardTiming::None;
            auto rewarded = [this, info] {
                Trace(kRewardedUnit, "rewarded");
                onRewardedRewarded.Raise(info);
            };
            auto closed = [this, info] {
                Trace(kRewardedUnit, "closed");
                onRewardedClosed.Raise(info);
                LoadRewarded();
            };
            if (earned && timing == RewardTiming::BeforeClose) Later(0, rewarded);
            Later(0, closed);
            if (earned && timing == RewardTiming::AfterClose) Later(0, rewarded);
        },
        [this, info] {
            Later(0, [this, info] {
                Trace(kRewardedUnit, "clicked");
                onRewardedClicked.Raise(info);
            });
        });
    Later(0, [this, info] {
        Trace(kRewardedUnit, "opened");
        onRewardedOpened.Raise(info);
        ReportImpression(info);
    });
}

// --- Banner --------------------------------------------------------------------------------------

void MediationSdk::LoadBanner(MediationBannerPosition position) {
    Trace(kBannerUnit, "load", position == MediationBannerPosition::Top ? "top" : "bottom");
    bannerPosition_ = position;
    if (!started_) {
        bannerLoadQueued_ = true;
        return;
    }
    Later(Settings().banner.loadLatency, [this] {
        if (!Settings().banner.fill) {
            Trace(kBannerUnit, "failed", "No fill");
            onBannerLoadFailed.Raise("No fill");
            return;
        }
        bannerLoaded_ = true;
        Trace(kBannerUnit, "loaded");
        onBannerLoaded.Raise(Info(kBannerUnit));
        bannerShown_ = false;
        ShowBannerIfWanted();
    });
}

void MediationSdk::ShowBannerIfWanted() {
    if (!bannerLoaded_ || !bannerWanted_ || bannerShown_) return;
    bannerShown_ = true;
    if (AdOverlays* view = AdOverlays::Current()) {
        BannerLook look;
        look.top = bannerPosition_ == MediationBannerPosition::Top;
        view->ShowBanner(BannerSlot::Mediation, look);
    }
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
    if (!bannerShown_) return;
    bannerShown_ = false;
    if (AdOverlays* view = AdOverlays::Current()) view->HideBanner(BannerSlot::Mediation);
}

void MediationSdk::ClickBanner() {
    if (!bannerShown_) return;
    const AdInfo info = Info(kBannerUnit);
    Later(0, [this, info] {
        Trace(kBannerUnit, "clicked");
        onBannerClicked.Raise(info);
        Trace(kBannerUnit, "left-application");
        onBannerLeftApplication.Raise(info);
    });
}

}  // namespace services
