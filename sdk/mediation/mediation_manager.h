// Owns the ad mediation SDK: starts it once consent is settled, wires its interstitial, rewarded and
// banner modules, logs every paid impression, keeps the app-wide "a full-screen ad is up" flag, and
// shows an interstitial when the player comes back to the app.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "sdk/common/qx_event.h"
#include "sdk/common/qx_singleton.h"
#include "sdk/mediation/ad_links.h"
#include "services/mediation_sdk.h"

namespace QuillorySDK {

class Interstitials;
class Rewarded;
class Banner;

class MediationManager : public QX_Singleton<MediationManager> {
    ENGINE_COMPONENT(MediationManager)

    /// Raised with the new value whenever IsShowingAds changes.
    static inline QX_Event<bool> onAdsStateChange;
    /// A full-screen mediation ad (interstitial or rewarded) is on screen.
    static bool IsShowingAds() { return isShowingAds_; }
    /// Set by InitAdsFormat when mediation ads are enabled.
    static inline bool IsInitialize = false;
    /// Init has run.
    static inline bool IsInit = false;
    /// The next return to the app must not show a resume interstitial.
    static inline bool IsSkipResumeAds = false;

    /// Impressions that came before analytics was ready, oldest first.
    std::vector<AdParameters> _listTempImpressionData;
    engine::Handle<Interstitials> _interAd;
    engine::Handle<Rewarded> _rewardAd;
    engine::Handle<Banner> _bannerAd;
    /// The app's key with the mediation SDK; set from the services settings when the scene is built.
    std::string APP_KEY;
    services::MediationBannerPosition _bannerPosition = services::MediationBannerPosition::Bottom;

    /// Fetches the sibling modules; keeps the object across scene loads.
    void Awake() override;
    void OnDestroy() override;

    /// Start-up, once, when the consent flow is done.
    void Init();
    void InitializeMediation();
    void SetMetaData();
    /// IsInitialize = the remote "mediation_enable_ad".
    void InitAdsFormat();

    void ImpressionDataReadyEvent(const services::ImpressionData& impressionData);
    void LogAdImpression(const AdParameters& impressionParameters);
    void LogAdRevenue(const std::string& adsNetwork, const std::string& networkType, double revenue,
                      const std::string& currency, const std::map<std::string, std::string>& dictionary);
    void OnAnalyticsInitSuccess();

    /// Called by the ad modules as a full-screen ad opens and ends.
    static void ToggleIsShowingAds(bool isShowing);

    void ShowInterstitials(bool isResume, std::function<void(bool)> callBack);
    void ShowRewarded(std::function<void(bool)> callBack);
    void ShowBanner(bool isEnable);
    services::MediationBannerPosition BANNER_POSITION() const { return _bannerPosition; }

    /// Tells the SDK of pauses and resumes; a regained focus with no ad up starts CheckResumeAds.
    void OnApplicationFocus(bool focus) override;
    /// 0.5 s (scaled) later: the resume interstitial when allowed; clears IsSkipResumeAds.
    engine::Routine CheckResumeAds();

    /// A fresh launch in the same process (tests): the class-wide state as at start.
    static void ResetStatics();

    /// Fixed names of the mediation platform for analytics and the attribution module.
    static constexpr const char* kAdPlatform = "quillory_mediation";
    static constexpr const char* kAttributionNetworkType = "MEDIATION_HOUSE";

private:
    static inline bool isShowingAds_ = false;
    int impressionHandler_ = 0, initHandler_ = 0, analyticsHandler_ = 0;
};

}  // namespace QuillorySDK
