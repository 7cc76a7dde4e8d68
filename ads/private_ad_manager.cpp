#include "ads/private_ad_manager.h"

#include <string>

#include "engine/core/log.h"
#include "game/game_manager.h"
#include "ui/view_controller.h"

void PrivateAdManager::ShowInter(bool isResume, std::function<void(bool)> callback) {
    (void)callback;
    engine::Log::Trace(engine::TraceChannel::Ads,
                       std::string("PrivateAdManager.ShowInter isResume ") + (isResume ? "true" : "false"));
}

void PrivateAdManager::ShowRewarded(std::function<void(bool)> callback) {
    engine::Log::Trace(engine::TraceChannel::Ads, "PrivateAdManager.ShowRewarded");
    if (callback) callback(false);
    // Every failed rewarded ad tells the player so.
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowNotify(NO_ADS, nullptr);
}

void PrivateAdManager::ShowMediationBanner() {
    engine::Log::Trace(engine::TraceChannel::Ads, "PrivateAdManager.ShowMediationBanner");
}

void PrivateAdManager::ShowCollapsibleBanner() {
    engine::Log::Trace(engine::TraceChannel::Ads, "PrivateAdManager.ShowCollapsibleBanner");
}
