/*
 * Plays a second ad network: app-open ads and banner views are objects owned through shared_ptr,
 * each with its own events, and the SDK object starts up, creates them and reports focus changes
 * as app states. Results arrive through Later after the latencies in the settings. Queued work
 * holds a shared pointer to its ad or view, so the object lives until delivery, and Destroy drops
 * what is still pending. App-open ads share the single FullScreenAds screen with the mediation
 * ads.
 */
#include "services/network2_sdk.h"

#include <cmath>
#include <utility>

#include "engine/core/runtime.h"
#include "services/ad_overlays.h"
#include "services/ad_trace.h"
#include "services/full_screen_ads.h"
#include "services/services.h"

namespace services {
namespace {

constexpr const char* kServingSource = "house";
constexpr const char* kServingSourceId = "house-source-1";

const Network2Settings& Settings() { return Services::Get().settings().network2; }

void Trace(std::string_view unit, std::string_view what, std::string_view detail = {}) {
    TraceAd(Network2Sdk::kNetwork, unit, what, detail);
}

// Without a runtime the app counts as focused, so no background state is reported.
bool AppFocused() { return !engine::Runtime::HasCurrent() || engine::Runtime::Current().hasFocus(); }

}  // namespace

std::string ResponseInfo::ToString() const {
    return "{ \"adSourceName\": \"" + adSourceName + "\", \"adSourceId\": \"" + adSourceId + "\" }";
}

Network2Sdk& Network2Sdk::Get() {
    static Network2Sdk sdk;
    return sdk;
}

void Network2Sdk::Reset() {
    ForgetPending();
    onAppStateChanged.Clear();
    started_ = false;
    lastFocus_ = true;
    bannerOnScreen_.reset();
}

// Rounds instead of truncating, because a product can land just below a whole number of micros. A
// revenue of 0.01 gives 10000.
int64_t Network2Sdk::RevenueMicros() { return std::llround(Settings().revenue * 1e6); }

void Network2Sdk::SetRaiseAdEventsOnMainThread(bool on) {
    Trace("sdk", "raise-ad-events-on-main-thread", on ? "on" : "off");
}

void Network2Sdk::Initialize(std::function<void()> onDone) {
    Trace("sdk", "initialize");
    Later(Settings().startLatency, [this, onDone = std::move(onDone)] {
        started_ = true;
        Trace("sdk", "initialized");
        // The callback is optional here; calling an empty std::function would throw.
        if (onDone) onDone();
    });
}

int Network2Sdk::AddAppStateHandler(std::function<void(AppState)> handler) {
    // Has to be read before Add, after which there is always a handler.
    const bool first = !onAppStateChanged.HasHandlers();
    const int id = onAppStateChanged.Add(handler);
    // Takes the present focus as the starting point, so Tick reports only later changes. If the
    // app is unfocused at the first registration nothing is queued, and the handler first hears of
    // the foreground when the focus returns.
    lastFocus_ = AppFocused();
    if (first && lastFocus_) {
        Later(0, [this] {
            Trace("sdk", "app-state", "foreground");
            onAppStateChanged.Raise(AppState::Foreground);
        });
    }
    return id;
}

// Compares the focus with that of the last call, so a loss and return between two calls goes
// unnoticed. A full-screen ad takes the focus too, which makes its opening and closing show up as
// app states.
void Network2Sdk::Tick() {
    const bool focused = AppFocused();
    if (focused == lastFocus_) return;
    lastFocus_ = focused;
    Trace("sdk", "app-state", focused ? "foreground" : "background");
    onAppStateChanged.Raise(focused ? AppState::Foreground : AppState::Background);
}

void Network2Sdk::LoadAppOpenAd(const std::string& unit, const AdRequest&,
                                std::function<void(std::shared_ptr<Network2AppOpenAd>, std::string)> onLoaded) {
    Trace(unit, "load");
    // The unit is copied into the lambda because the caller's string may be gone when the load
    // lands. Without fill the callback gets a null ad and the reason.
    Later(Settings().appOpen.loadLatency, [unit, onLoaded = std::move(onLoaded)] {
        if (!Settings().appOpen.fill) {
            Trace(unit, "failed", "No fill");
            onLoaded(nullptr, "No fill");
            return;
        }
        Trace(unit, "ready");
        onLoaded(std::make_shared<Network2AppOpenAd>(unit), {});
    });
}

std::shared_ptr<Network2BannerView> Network2Sdk::CreateBannerView(const std::string& unit, bool top) {
    Trace(unit, "create-view", top ? "top" : "bottom");
    return std::make_shared<Network2BannerView>(unit, top);
}

// --- App-open ad ---------------------------------------------------------------------------------

ResponseInfo Network2AppOpenAd::GetResponseInfo() const { return {kServingSourceId, kServingSource}; }

void Network2AppOpenAd::Destroy() {
    if (destroyed_) return;
    Trace(unit_, "destroy");
    destroyed_ = true;
    ForgetPending();
}

void Network2AppOpenAd::Show() {
    Trace(unit_, "show");
    // A refusal is queued like other events, so Show returns before the failure handler runs.
    if (!CanShowAd() || Settings().appOpen.showFails || FullScreenAds::Get().IsUp()) {
        Later(0, [self = shared_from_this()] {
            Trace(self->unit_, "show-failed", "The ad could not be shown");
            self->OnAdFullScreenContentFailed.Raise("The ad could not be shown");
        });
        return;
    }
    shown_ = true;
    FullScreenLook look;
    look.kind = FullScreenKind::AppOpen;
    look.unit = unit_;
    look.duration = Settings().appOpen.duration;
    // FullScreenAds keeps these callbacks as long as the ad is up; a weak pointer stops them from
    // extending the ad's life. If the owner lets go of it meanwhile, the screen still closes but
    // no close event is raised.
    std::weak_ptr<Network2AppOpenAd> weak = shared_from_this();
    FullScreenAds::Get().Begin(
        look,
        [weak](AdExit) {
            if (auto self = weak.lock()) {
                self->Later(0, [self] {
                    Trace(self->unit_, "closed");
                    self->OnAdFullScreenContentClosed.Raise();
                });
            }
        },
        [weak] {
            if (auto self = weak.lock()) {
                self->Later(0, [self] {
                    Trace(self->unit_, "clicked");
                    self->OnAdClicked.Raise();
                });
            }
        });
    // Opened, impression and paid are raised in this order within one delivery.
    Later(0, [self = shared_from_this()] {
        Trace(self->unit_, "opened");
        self->OnAdFullScreenContentOpened.Raise();
        Trace(self->unit_, "impression");
        self->OnAdImpressionRecorded.Raise();
        const AdValue value{Network2Sdk::RevenueMicros(), "USD"};
        Trace(self->unit_, "paid", std::to_string(value.valueMicros) + " micros USD");
        self->OnAdPaid.Raise(value);
    });
}

// --- Banner view ---------------------------------------------------------------------------------

ResponseInfo Network2BannerView::GetResponseInfo() const {
    return loaded_ ? ResponseInfo{kServingSourceId, kServingSource} : ResponseInfo{};
}

void Network2BannerView::LoadAd(const AdRequest& request) {
    const auto collapsible = request.extras.find("collapsible");
    // The presence of the key decides; its value is only traced.
    const bool wantsCollapsible = collapsible != request.extras.end();
    Trace(unit_, "load", wantsCollapsible ? "collapsible=" + collapsible->second : "normal");
    if (destroyed_) return;
    // Numbers the request so that a replaced one can be recognised. If two loads take tickets 5
    // and 6, the result of 5 finds requests_ at 6 and returns without an event.
    const int ticket = ++requests_;
    Later(Settings().collapsible.loadLatency, [self = shared_from_this(), wantsCollapsible, ticket] {
        // Only the newest request of the view lands; an older one was replaced.
        if (self->destroyed_ || ticket != self->requests_) return;
        if (!Settings().collapsible.fill) {
            Trace(self->unit_, "failed", "No fill");
            self->OnBannerAdLoadFailed.Raise("No fill");
            return;
        }
        // Set before GetResponseInfo is called below, which returns an empty info until the view
        // is loaded.
        self->loaded_ = true;
        Trace(self->unit_, "loaded");
        self->OnBannerAdLoaded.Raise(self->GetResponseInfo());
        // Comes after the loaded handlers, so one that calls Hide keeps the banner off screen. The
        // impression and the payment follow per load, hidden or not; Show does not report them
        // again.
        self->Present(wantsCollapsible);
        Trace(self->unit_, "impression");
        self->OnAdImpressionRecorded.Raise();
        const AdValue value{Network2Sdk::RevenueMicros(), "USD"};
        Trace(self->unit_, "paid", std::to_string(value.valueMicros) + " micros USD");
        self->OnAdPaid.Raise(value);
    });
}

void Network2BannerView::Present(bool collapsible) {
    // The view is registered even while hidden; only the drawing is skipped.
    Network2Sdk::Get().SetBannerOnScreen(shared_from_this());
    if (hidden_) return;
    if (AdOverlays* view = AdOverlays::Current()) {
        BannerLook look;
        look.top = top_;
        look.collapsible = collapsible;
        view->ShowBanner(BannerSlot::Collapsible, look);
    }
}

void Network2BannerView::Show() {
    Trace(unit_, "show");
    hidden_ = false;
    // Before a load has landed this only clears hidden_, and the load itself presents the banner.
    // Showing again uses the normal look, never the collapsible one.
    if (loaded_ && !destroyed_) Present(false);
}

void Network2BannerView::Hide() {
    Trace(unit_, "hide");
    // Remembered even when nothing is loaded, so a banner that lands later stays hidden until
    // Show.
    hidden_ = true;
    if (AdOverlays* view = AdOverlays::Current()) view->HideBanner(BannerSlot::Collapsible);
}

void Network2BannerView::Destroy() {
    if (destroyed_) return;
    Trace(unit_, "destroy");
    destroyed_ = true;
    // Drops pending loads and clicks of this view, so none of them reports after the destroy.
    ForgetPending();
    if (AdOverlays* view = AdOverlays::Current()) view->HideBanner(BannerSlot::Collapsible);
}

void Network2BannerView::Collapse() {
    if (!loaded_ || destroyed_ || hidden_) return;
    Trace(unit_, "collapsed");
    if (AdOverlays* view = AdOverlays::Current()) {
        BannerLook look;
        look.top = top_;
        // Draws the same slot again with a look that does not ask for the collapsible form. The
        // banner stays loaded and visible, and no new impression is reported.
        view->ShowBanner(BannerSlot::Collapsible, look);
    }
}

void Network2BannerView::Click() {
    // A tap counts only while the banner is loaded, not hidden and not destroyed.
    if (!loaded_ || destroyed_ || hidden_) return;
    Later(0, [self = shared_from_this()] {
        Trace(self->unit_, "clicked");
        self->OnAdClicked.Raise();
    });
}

}  // namespace services
