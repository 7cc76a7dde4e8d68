// Stand-in of the second ad network: start-up, app-open ads, the collapsible banner view, paid
// events and app-state notifications. Behaviour comes from the network2 section of the service
// settings; events are raised on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/sdk_event.h"
#include "services/stand_in.h"

namespace services {

/// A paid event's amount.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

/// Who served a loaded ad; empty source fields when the network has none to report.
struct ResponseInfo {
    std::string adSourceId, adSourceName;
    std::string ToString() const;
};

enum class AppState { Foreground, Background };

/// An ad request: extras by name ("collapsible", "collapsible_request_id").
struct AdRequest {
    std::map<std::string, std::string> extras;
};

class Network2AppOpenAd;
class Network2BannerView;

class Network2Sdk final : public StandIn {
public:
    static constexpr const char* kNetwork = "network2";

    static Network2Sdk& Get();
    void Reset();

    /// Raise ad events on the main thread (they always are here; recorded for the trace).
    void SetRaiseAdEventsOnMainThread(bool on);
    /// Starts the network; `onDone` after the start latency.
    void Initialize(std::function<void()> onDone);
    bool started() const { return started_; }

    /// Loads an app-open ad of `unit`; `onLoaded(ad, error)` gets an ad, or none and the error.
    void LoadAppOpenAd(const std::string& unit, const AdRequest& request,
                       std::function<void(std::shared_ptr<Network2AppOpenAd>, std::string)> onLoaded);
    /// A banner view of `unit`, docked at the top or the bottom of the screen.
    std::shared_ptr<Network2BannerView> CreateBannerView(const std::string& unit, bool top);

    /// Raised on every change of the app's focus, and once as foreground when the first handler is
    /// added, as the app is in front when it starts listening.
    SdkEvent<AppState> onAppStateChanged;
    int AddAppStateHandler(std::function<void(AppState)> handler);
    /// Once a frame: notices focus changes.
    void Tick();

    /// The banner view on screen, for its own buttons (collapse, tap); none when none is.
    std::shared_ptr<Network2BannerView> bannerOnScreen() const { return bannerOnScreen_.lock(); }
    void SetBannerOnScreen(const std::shared_ptr<Network2BannerView>& view) { bannerOnScreen_ = view; }

    /// What a paid event of this network is worth (settings), micro-units.
    static int64_t RevenueMicros();

private:
    bool started_ = false;
    bool lastFocus_ = true;
    std::weak_ptr<Network2BannerView> bannerOnScreen_;
};

/// A loaded app-open ad.
class Network2AppOpenAd : public std::enable_shared_from_this<Network2AppOpenAd>, public StandIn {
public:
    explicit Network2AppOpenAd(std::string unit) : unit_(std::move(unit)) {}

    bool CanShowAd() const { return !shown_ && !destroyed_; }
    /// Shows it full screen (or fails, by the settings).
    void Show();
    void Destroy();
    ResponseInfo GetResponseInfo() const;
    const std::string& unit() const { return unit_; }

    SdkEvent<const AdValue&> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;
    SdkEvent<const std::string&> OnAdFullScreenContentFailed;

private:
    std::string unit_;
    bool shown_ = false, destroyed_ = false;
};

/// A banner view; the collapsible format opens tall and collapses to a strip.
class Network2BannerView : public std::enable_shared_from_this<Network2BannerView>, public StandIn {
public:
    Network2BannerView(std::string unit, bool top) : unit_(std::move(unit)), top_(top) {}

    /// Loads an ad; a request with the "collapsible" extra asks for the collapsible format.
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    ResponseInfo GetResponseInfo() const;
    /// The view's collapse button (a collapsible ad shown tall becomes a strip).
    void Collapse();
    /// A tap on the banner.
    void Click();
    const std::string& unit() const { return unit_; }

    SdkEvent<const ResponseInfo&> OnBannerAdLoaded;
    SdkEvent<const std::string&> OnBannerAdLoadFailed;
    SdkEvent<const AdValue&> OnAdPaid;
    SdkEvent<> OnAdImpressionRecorded, OnAdClicked, OnAdFullScreenContentOpened, OnAdFullScreenContentClosed;

private:
    void Present(bool collapsible);

    std::string unit_;
    bool top_;
    bool loaded_ = false, hidden_ = false, destroyed_ = false;
    int requests_ = 0;
};

}  // namespace services
