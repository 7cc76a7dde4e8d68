/*
 * Passes the game's ad calls on to the mediation manager or, for the collapsible banner, to the
 * second network's component. The instance is looked up on each call, so the front can be
 * installed before the ad objects exist. With no instance the call ends here and its callback is
 * not run.
 */
#include "ads/mediation_ad_front.h"

#include <utility>

#include "ads/collapsible_banner.h"
#include "sdk/mediation/mediation_manager.h"

using QuillorySDK::MediationManager;

void MediationAdFront::ShowInter(bool isResume, std::function<void(bool)> callback) {
    if (MediationManager* m = MediationManager::Instance()) m->ShowInterstitials(isResume, std::move(callback));
}

void MediationAdFront::ShowRewarded(std::function<void(bool)> callback) {
    if (MediationManager* m = MediationManager::Instance()) m->ShowRewarded(std::move(callback));
}

void MediationAdFront::ShowMediationBanner() {
    if (MediationManager* m = MediationManager::Instance()) m->ShowBanner(true);
}

void MediationAdFront::ShowCollapsibleBanner() {
    // Also restarts the reload countdown, so repeated calls push the next automatic reload back.
    if (CollapsibleBanner* b = CollapsibleBanner::Instance()) b->LoadAd(BANNER_TYPE::COLLAPSIBLE);
}
