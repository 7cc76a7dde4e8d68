/*
 * Builds the ad objects under one inactive root and connects the game's ad calls, the level lookup
 * and the app-open check to them; ResetAds undoes those connections and clears the shared state.
 * BuildAds copies the key and unit ids from the services settings into the components, so the
 * settings have to be filled in before it runs. The caller activates the returned root afterwards.
 */
#include "ads/ads_setup.h"

#include "ads/app_open_ad_manager.h"
#include "ads/app_open_check.h"
#include "ads/collapsible_banner.h"
#include "ads/consent_manager.h"
#include "ads/mediation_ad_front.h"
#include "ads/private_ad_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/data_manager.h"
#include "sdk/mediation/ad_links.h"
#include "sdk/mediation/banner.h"
#include "sdk/mediation/interstitials.h"
#include "sdk/mediation/mediation_manager.h"
#include "sdk/mediation/rewarded.h"
#include "services/ad_stand_ins.h"
#include "services/services.h"

namespace {
// Lives as long as the program, since PrivateAdManager keeps only a bare pointer to it.
MediationAdFront g_front;
}  // namespace

engine::Object* BuildAds(engine::Scene& scene) {
    QuillorySDK::AdLinks::appOpenCheck = CheckAOARemoteConfig;
    QuillorySDK::AdLinks::highestLevel = [] { return DataManager::GetHighestLevel(); };
    PrivateAdManager::InstallFront(&g_front);

    engine::Object* root = scene.CreateObject("Ads");
    // Kept inactive while the children are built, so the key and unit ids are in place before the
    // caller activates the ads.
    root->SetActive(false);
    engine::Object* mediation = scene.CreateObject("MediationManager", root);
    mediation->AddComponent<QuillorySDK::Interstitials>();
    mediation->AddComponent<QuillorySDK::Rewarded>();
    mediation->AddComponent<QuillorySDK::Banner>();
    const services::ServicesSettings& settings = services::Services::Get().settings();
    mediation->AddComponent<QuillorySDK::MediationManager>()->APP_KEY = settings.mediation.appKey;
    auto* collapsible = scene.CreateObject("CollapsibleBanner", root)->AddComponent<CollapsibleBanner>();
    collapsible->ANDROID_AD_UNIT_ID = settings.network2.collapsibleUnit;
    // Docked at the bottom like the mediation banner, so the HUD's top row stays free.
    collapsible->_bannerPosition = BANNER_POSITION::BOTTOM;
    auto* appOpen = scene.CreateObject("AppOpenAdManager", root)->AddComponent<AppOpenAdManager>();
    // Both platforms share one unit; if it is empty, LoadAppOpenAd uses the test unit.
    appOpen->AndroidUnitID = appOpen->IOSUnitID = settings.network2.appOpenUnit;
    scene.CreateObject("ConsentManager", root)->AddComponent<ConsentManager>();
    return root;
}

void ResetAds() {
    // With no front installed, later ad calls go to PrivateAdManager's built-in front, which has
    // no ads.
    PrivateAdManager::InstallFront(nullptr);
    QuillorySDK::AdLinks::appOpenCheck = nullptr;
    QuillorySDK::AdLinks::highestLevel = nullptr;
    QuillorySDK::MediationManager::ResetStatics();
    CollapsibleBanner::ResetStatics();
    AppOpenAdManager::ResetInstance();
    ConsentManager::Instance.Reset();
    services::ResetAdStandIns();
}
