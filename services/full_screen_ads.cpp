#include "services/full_screen_ads.h"

#include <utility>

#include "engine/core/runtime.h"
#include "services/service_dispatcher.h"

namespace services {
namespace {

void SetAppFocus(bool focused) {
    if (engine::Runtime::HasCurrent()) engine::Runtime::Current().SetFocus(focused);
}

}  // namespace

FullScreenAds& FullScreenAds::Get() {
    static FullScreenAds ads;
    return ads;
}

bool FullScreenAds::Begin(const FullScreenLook& look, std::function<void(AdExit)> onExit,
                          std::function<void()> onClick) {
    if (current_) return false;
    current_ = Session{look, ServiceDispatcher::Now(), std::move(onExit), std::move(onClick)};
    SetAppFocus(false);
    if (AdOverlays* view = AdOverlays::Current()) {
        view->OpenFullScreen(look);
        view->SetFullScreenTimeLeft(look.duration);
    }
    return true;
}

double FullScreenAds::Elapsed() const { return current_ ? ServiceDispatcher::Now() - current_->start : 0; }

void FullScreenAds::Tick() {
    if (!current_) return;
    // The ad stays in front: a window that got its focus back meanwhile loses it to the ad again.
    if (engine::Runtime::HasCurrent() && engine::Runtime::Current().hasFocus()) SetAppFocus(false);
    const double left = current_->look.duration - Elapsed();
    if (AdOverlays* view = AdOverlays::Current()) {
        view->SetFullScreenTimeLeft(left);
    } else if (left <= 0) {
        Leave(AdExit::Closed);
    }
}

void FullScreenAds::Close() {
    if (current_ && Elapsed() + 1e-9 >= current_->look.duration) Leave(AdExit::Closed);
}

void FullScreenAds::Skip() {
    if (current_ && current_->look.skippable) Leave(AdExit::Skipped);
}

void FullScreenAds::Click() {
    if (current_ && current_->onClick) current_->onClick();
}

void FullScreenAds::Leave(AdExit how) {
    Session session = std::move(*current_);
    current_.reset();
    if (AdOverlays* view = AdOverlays::Current()) view->CloseFullScreen();
    // The app is back before the ad reports its end, so the end never counts as a return to the app.
    SetAppFocus(true);
    if (session.onExit) session.onExit(how);
}

void FullScreenAds::Reset() {
    if (!current_) return;
    current_.reset();
    if (AdOverlays* view = AdOverlays::Current()) view->CloseFullScreen();
    SetAppFocus(true);
}

}  // namespace services
