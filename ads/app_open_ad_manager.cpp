/*
 * Loads an app-open ad and shows it while the loading screen still runs. Init starts the network
 * and then a load; a successful load stores the ad with its expiry, attaches the event handlers
 * and, in the foreground, goes on to ShowAppOpenAd. The loading screen is ended by a failed load,
 * by a remote switch that is off, or by the close of the ad. Callbacks that need the manager hold
 * a handle to it and skip their work on it once it is gone.
 */
#include "ads/app_open_ad_manager.h"

#include <string>

#include "ads/loading_handover.h"
#include "ads/network2_impression.h"
#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"
#include "sdk/common/qx_utils.h"
#include "sdk/mediation/ad_links.h"
#include "sdk/mediation/mediation_manager.h"
#include "ui/loading_screen.h"

using QuillorySDK::AdLinks;
using QuillorySDK::QX_Utils;

void AppOpenAdManager::Awake() {
    Singleton<AppOpenAdManager>::Awake();
    services::Network2Sdk& sdk = services::Network2Sdk::Get();
    // The ad event handlers change game state such as the loading flag, so they have to run on the
    // main thread.
    sdk.SetRaiseAdEventsOnMainThread(true);
    engine::Handle<AppOpenAdManager> self(this);
    appStateHandler_ = sdk.AddAppStateHandler([self](services::AppState state) {
        if (AppOpenAdManager* m = self.Get()) m->OnAppStateChanged(state);
    });
}

// Removes the handler by the id Awake stored, so the SDK keeps no subscription for a destroyed
// manager.
void AppOpenAdManager::OnDestroy() { services::Network2Sdk::Get().onAppStateChanged.Remove(appStateHandler_); }

// False before any load, when _expireTime is 0. An ad loaded at 1,000,000 expires at 1,014,400 (4
// * 3600 = 14,400 s later) and is already invalid at that exact second.
bool AppOpenAdManager::IsAdTimeValid() const { return engine::Platform::LocalUnixTime() < _expireTime; }

bool AppOpenAdManager::IsAdAvailable() const { return _appOpenAd && _appOpenAd->CanShowAd() && IsAdTimeValid(); }

// With false the network is not started and no ad is requested, so no ad event will end the
// loading screen and the caller has to do it.
void AppOpenAdManager::Init(bool isLoadAOA) {
    _isAndroid = true;  // the desktop build counts as the development environment
    QX_Utils::Log(" AOA: Initializing");
    if (!isLoadAOA) return;
    engine::Handle<AppOpenAdManager> self(this);
    services::Network2Sdk::Get().Initialize([self] {
        if (AppOpenAdManager* m = self.Get()) {
            QX_Utils::Log(" AOA: the network is initialized");
            m->LoadAppOpenAd();
        }
    });
}

void AppOpenAdManager::LoadAppOpenAd() {
    // The old ad is released before the request, so IsAdAvailable stays false until a new one
    // arrives, and also if the load fails.
    if (_appOpenAd) {
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    QX_Utils::Log(" AOA: Loading the app open ad.");
    std::string unit = _isAndroid ? AndroidUnitID : IOSUnitID;
    if (unit.empty()) unit = _testUnitId;
    engine::Handle<AppOpenAdManager> self(this);
    services::Network2Sdk::Get().LoadAppOpenAd(
        unit, services::AdRequest{}, [self](std::shared_ptr<services::Network2AppOpenAd> ad, std::string error) {
            AppOpenAdManager* m = self.Get();
            if (!m) return;
            if (!ad) {
                QX_Utils::Log("app open ad failed to load an ad with error : " + error);
                // No ad will open and close, so the loading screen is ended here; if it has
                // already finished, this does nothing.
                EndLoadingScreen();
                return;
            }
            QX_Utils::Log("!===> AOA: App open ad loaded with response : " + ad->GetResponseInfo().ToString(),
                          engine::LogLevel::Warning);
            // The expiry has to be set before the IsAdAvailable check below reads it, and the
            // handlers attached before the show so that the opened event is not missed.
            m->_expireTime = engine::Platform::LocalUnixTime() + kAdLifetime;
            m->_appOpenAd = ad;
            m->RegisterEventHandlers(*ad);
            // An ad that arrives in the background, or after one was displayed in this run, is
            // only stored.
            if (m->_isForeground && !m->_isDisplayed && m->IsAdAvailable()) m->ShowAppOpenAd();
        });
}

void AppOpenAdManager::ShowAppOpenAd() {
    engine::PrefsStore& prefs = engine::Prefs::Get();
    bool allowed = true;
    // A missing preference counts as 1, a new user, who needs both remote switches on. On the
    // launch path CheckAOARemoteConfig has already stored 0, so there only "show_open_ads"
    // decides.
    if (prefs.GetInt(IS_NEW_USER, 1) != 0) {
        prefs.SetInt(IS_NEW_USER, 0);
        allowed = AdLinks::GetBoolData("show_open_ads_first_open");
    }
    allowed = allowed && AdLinks::GetBoolData("show_open_ads");
    if (!allowed) {
        EndLoadingScreen();
        return;
    }
    if (!IsAdAvailable()) {
        // Separates the two cases by time: an expired ad, or none loaded yet (expiry 0), leads to
        // a new request; within the lifetime nothing is requested.
        if (IsAdTimeValid()) {
            QX_Utils::Log("!===> AOA: App open ad is not ready yet.", engine::LogLevel::Warning);
        } else {
            LoadAppOpenAd();
        }
        return;
    }
    QX_Utils::Log(" AOA: Showing app open ad.");
    // An ad that becomes ready after loading has ended must not cover gameplay, so it stays
    // unshown.
    if (!LoadingScreen::isLoadingComplete) {
        _appOpenAd->Show();
        return;
    }
    QX_Utils::Log(" AOA: Loading done, cancel AOA");
}

void AppOpenAdManager::RegisterEventHandlers(services::Network2AppOpenAd& ad) {
    engine::Handle<AppOpenAdManager> self(this);
    ad.OnAdPaid.Add([self](const services::AdValue& value) {
        AppOpenAdManager* m = self.Get();
        if (!m) return;
        m->LogAdImpression(value);
        QX_Utils::Log("!===> AOA: App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode +
                      ".");
    });
    ad.OnAdImpressionRecorded.Add([] { QX_Utils::Log(" AOA: App open ad recorded an impression."); });
    ad.OnAdClicked.Add([] { QX_Utils::Log(" AOA: App open ad was clicked."); });
    ad.OnAdFullScreenContentOpened.Add([self] {
        QX_Utils::Log(" AOA: App open ad full screen content opened.");
        if (AppOpenAdManager* m = self.Get()) m->_isDisplayed = true;
        QuillorySDK::MediationManager::IsSkipResumeAds = true;
        // Counts loading as finished while the ad covers the screen: from here EndLoadingScreen
        // does nothing and ShowAppOpenAd shows no further ad.
        LoadingScreen::isLoadingComplete = true;
    });
    ad.OnAdFullScreenContentClosed.Add([] {
        QX_Utils::Log(" AOA: App open ad full screen content closed.");
        // The direct handover is needed here: the opened event has set isLoadingComplete, so
        // EndLoadingScreen would do nothing and gameplay would not start.
        ShowOpenAppGameplay();
    });
    ad.OnAdFullScreenContentFailed.Add([self](const std::string& error) {
        QX_Utils::Log("!===> AOA: App open ad failed to open full screen content with error : " + error,
                      engine::LogLevel::Warning);
        // Asks for a replacement. _isDisplayed is still false if no ad has opened, so the new ad
        // may show itself while loading still runs.
        if (AppOpenAdManager* m = self.Get()) m->LoadAppOpenAd();
    });
}

void AppOpenAdManager::LogAdImpression(const services::AdValue& adValue) {
    const services::ResponseInfo response = _appOpenAd ? _appOpenAd->GetResponseInfo() : services::ResponseInfo{};
    const auto parameters = network2::ImpressionParameters("Open Ads", response, adValue);
    if (!parameters) return;  // an ad without response information is neither logged nor reported
    network2::SendImpression(object(), *parameters, "app open");
    network2::ReportRevenue(response, adValue, "Open Ads");
    QX_Utils::Log(" AOA: Log adRevenue - adSourceName " + response.adSourceName + " - value " +
                  std::to_string(network2::ValueOf(adValue)) + " - currencyCode " + adValue.currencyCode);
}

void AppOpenAdManager::OnAppStateChanged(services::AppState state) {
    QX_Utils::Log(std::string(" AOA: App State changed to : ") +
                  (state == services::AppState::Foreground ? "Foreground" : "Background"));
    // Starts false, so a loaded ad does not show itself until a foreground notification has come.
    _isForeground = state == services::AppState::Foreground;
}
