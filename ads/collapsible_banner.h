// The second network's collapsible banner: made on the first request, it asks for the collapsible
// format and asks again every "time_reload_collap_ad" seconds, logging its own paid impressions.
#pragma once

#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "sdk/common/qx_singleton.h"
#include "sdk/mediation/ad_links.h"
#include "services/network2_sdk.h"

enum class BANNER_POSITION { TOP = 0, BOTTOM = 1 };
enum class BANNER_TYPE { NORMAL = 0, COLLAPSIBLE = 1 };

class CollapsibleBanner : public QuillorySDK::QX_Singleton<CollapsibleBanner> {
    ENGINE_COMPONENT(CollapsibleBanner)

    /// The banner unit with the second network; set from the services settings when the scene is built.
    std::string ANDROID_AD_UNIT_ID;
    /// Use the network's published test unit instead.
    bool IsDebug = false;
    BANNER_POSITION _bannerPosition = BANNER_POSITION::TOP;
    std::string _adUnitId;
    std::shared_ptr<services::Network2BannerView> _bannerView;
    engine::RoutineId _countDownReloadAd = 0;

    static constexpr const char* kTestUnitId = "network2-test-banner";

    void Awake() override;
    void OnDestroy() override;

    /// Requests a banner of `type`, restarting the reload countdown.
    void LoadAd(BANNER_TYPE type);
    void ShowBanner(bool isEnable);
    void CreateBannerView();
    void DestroyBannerView();
    void ListenToAdEvents();
    /// `time` seconds (scaled) later, LoadAd(COLLAPSIBLE).
    engine::Routine CountDownReloadAd(float time);
    void LogAdImpression(const services::AdValue& adValue);
    /// `delay` seconds (scaled) from now, the impression when analytics is ready, else again after
    /// twice the delay.
    void SendAnalyticsImpression(const QuillorySDK::AdParameters& adParameters, float delay);
};
