/*
 * Keeps one banner view of the second network and refreshes it on a timer. The first LoadAd
 * creates the view and its event handlers; later calls reuse both and only send a new request.
 * Each LoadAd also restarts the countdown, and the countdown ends in another LoadAd, so the
 * reloads go on by themselves. Paid events are passed on to analytics and the revenue report.
 */
#include "ads/collapsible_banner.h"

#include <string>

#include "ads/network2_impression.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "sdk/common/qx_utils.h"

using QuillorySDK::AdLinks;
using QuillorySDK::AdParameters;

// The banner's object outlives scene changes, and its view and countdown id stay with it.
void CollapsibleBanner::Awake() { object().scene()->KeepAcrossLoads(&object()); }

void CollapsibleBanner::OnDestroy() {
    QX_Singleton::OnDestroy();
    DestroyBannerView();
}

// Replaces any existing view. The handlers belong to the view, so a new one needs ListenToAdEvents
// before its first request or its events go unheard.
void CollapsibleBanner::CreateBannerView() {
    if (_bannerView) DestroyBannerView();
    _adUnitId = IsDebug ? kTestUnitId : ANDROID_AD_UNIT_ID;
    // The anchored adaptive size at the full screen width is the network's own business here.
    _bannerView = services::Network2Sdk::Get().CreateBannerView(_adUnitId, _bannerPosition == BANNER_POSITION::TOP);
    ListenToAdEvents();
}

void CollapsibleBanner::DestroyBannerView() {
    if (!_bannerView) return;
    _bannerView->Destroy();
    _bannerView.reset();
}

void CollapsibleBanner::ListenToAdEvents() {
    services::Network2BannerView& view = *_bannerView;
    view.OnBannerAdLoaded.Add([](const services::ResponseInfo& response) {
        engine::Log::Info("Collapsible banner view loaded an ad with response : " + response.ToString());
    });
    view.OnBannerAdLoadFailed.Add([](const std::string& error) {
        engine::Log::Error("Collapsible banner view failed to load an ad with error : " + error);
    });
    // The view can raise events after this component is gone, so the handler holds a handle and
    // checks it instead of capturing `this`.
    engine::Handle<CollapsibleBanner> self(this);
    view.OnAdPaid.Add([self](const services::AdValue& value) {
        if (CollapsibleBanner* banner = self.Get()) banner->LogAdImpression(value);
    });
    view.OnAdImpressionRecorded.Add([] { engine::Log::Info("Collapsible banner view recorded an impression."); });
    view.OnAdClicked.Add([] { engine::Log::Info("Collapsible banner view was clicked."); });
    view.OnAdFullScreenContentOpened.Add(
        [] { engine::Log::Info("Collapsible banner view full screen content opened."); });
    view.OnAdFullScreenContentClosed.Add(
        [] { engine::Log::Info("Collapsible banner view full screen content closed."); });
}

void CollapsibleBanner::LoadAd(BANNER_TYPE type) {
    if (!_bannerView) CreateBannerView();
    services::AdRequest request;
    // The collapsible request names the edge the banner is docked to: with the BOTTOM set in
    // BuildAds it sends "bottom". A normal request carries a fresh id each time instead.
    if (type == BANNER_TYPE::COLLAPSIBLE) {
        request.extras["collapsible"] = _bannerPosition == BANNER_POSITION::TOP ? "top" : "bottom";
    } else {
        request.extras["collapsible_request_id"] = engine::Platform::NewGuid();
    }
    engine::RoutineScheduler& routines = engine::Runtime::Current().routines();
    // Stops the pending countdown first; otherwise a LoadAd from outside would leave two
    // countdowns running, each starting further reloads.
    routines.Stop(_countDownReloadAd);
    // A configured value of 30 means the next collapsible request goes out 30 scaled seconds from
    // now, whatever type was asked for this time and whether or not it loads.
    _countDownReloadAd =
        routines.Start(object(), CountDownReloadAd(static_cast<float>(AdLinks::GetIntData("time_reload_collap_ad"))));
    _bannerView->LoadAd(request);
}

void CollapsibleBanner::ShowBanner(bool isEnable) {
    // Before the first LoadAd there is no view, and a show or hide asked for then is not
    // remembered.
    if (!_bannerView) return;
    if (isEnable) {
        _bannerView->Show();
    } else {
        _bannerView->Hide();
    }
}

engine::Routine CollapsibleBanner::CountDownReloadAd(float time) {
    co_await engine::WaitSeconds(time);
    // Always asks for the collapsible format, so a NORMAL banner is followed by a collapsible one
    // at the next reload.
    LoadAd(BANNER_TYPE::COLLAPSIBLE);
}

void CollapsibleBanner::LogAdImpression(const services::AdValue& adValue) {
    const services::ResponseInfo response = _bannerView ? _bannerView->GetResponseInfo() : services::ResponseInfo{};
    const auto parameters = network2::ImpressionParameters("Collapsible", response, adValue);
    // Without an ad source neither the analytics event nor the revenue is sent, which keeps the
    // two reports in step.
    if (!parameters) {
        QuillorySDK::QX_Utils::Log("Log ad collapsible impression fail!", engine::LogLevel::Warning);
        return;
    }
    network2::SendImpression(object(), *parameters, "collapsible banner");
    network2::ReportRevenue(response, adValue, "Collapsible");
}

void CollapsibleBanner::SendAnalyticsImpression(const AdParameters& adParameters, float delay) {
    engine::Runtime::Current().routines().Start(
        object(), network2::SendLater(object(), adParameters, "collapsible banner", delay));
}
