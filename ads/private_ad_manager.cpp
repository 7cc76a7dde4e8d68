/*
 * Sends the game's ad calls to the installed front, or to a built-in one without ads when none is
 * installed. Each public call writes a trace line and forwards; ShowRewarded also wraps the
 * callback so that a failure shows the player a notice.
 */
#include "ads/private_ad_manager.h"

#include <string>
#include <utility>

#include "ads/ad_front.h"
#include "engine/core/log.h"
#include "game/game_manager.h"
#include "ui/view_controller.h"

namespace {

/// Answers when nothing else is installed: no ad is ever ready.
class NoAdFront final : public AdFront {
public:
    void ShowInter(bool, std::function<void(bool)>) override {}
    void ShowRewarded(std::function<void(bool)> callback) override {
        // Reports failure at once, so a caller waiting for the reward goes on and the player gets
        // the no-ads notice.
        if (callback) callback(false);
    }
    void ShowMediationBanner() override {}
    void ShowCollapsibleBanner() override {}
};

NoAdFront g_noAds;
// Not owned: whoever installs a front keeps it alive until it is replaced or removed.
AdFront* g_front = nullptr;

}  // namespace

// Returns the previous front, so a caller can put it back later; nullptr brings back the front
// without ads.
AdFront* PrivateAdManager::InstallFront(AdFront* front) { return std::exchange(g_front, front); }

AdFront& PrivateAdManager::Front() { return g_front ? *g_front : static_cast<AdFront&>(g_noAds); }

void PrivateAdManager::ShowInter(bool isResume, std::function<void(bool)> callback) {
    engine::Log::Trace(engine::TraceChannel::Ads,
                       std::string("PrivateAdManager.ShowInter isResume ") + (isResume ? "true" : "false"));
    Front().ShowInter(isResume, std::move(callback));
}

void PrivateAdManager::ShowRewarded(std::function<void(bool)> callback) {
    engine::Log::Trace(engine::TraceChannel::Ads, "PrivateAdManager.ShowRewarded");
    // The wrapper is never empty, so a front may call it without a check even when the game passed
    // no callback.
    Front().ShowRewarded([callback = std::move(callback)](bool isSuccess) {
        if (callback) callback(isSuccess);
        // Every failed rewarded ad tells the player so.
        if (isSuccess) return;
        // Looked up when the ad answers, not when it was requested, so the notice goes to the view
        // controller of that moment.
        ViewController* vc = GameManager::Instance()->GetViewController();
        if (vc) vc->ShowNotify(PrivateAdManager::NO_ADS, nullptr);
    });
}

void PrivateAdManager::ShowMediationBanner() {
    engine::Log::Trace(engine::TraceChannel::Ads, "PrivateAdManager.ShowMediationBanner");
    Front().ShowMediationBanner();
}

void PrivateAdManager::ShowCollapsibleBanner() {
    engine::Log::Trace(engine::TraceChannel::Ads, "PrivateAdManager.ShowCollapsibleBanner");
    Front().ShowCollapsibleBanner();
}
