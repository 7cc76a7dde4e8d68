/*
 * Decides from the settings and the player's answer whether a consent form is needed and whether
 * ads may be requested. The update must finish first, because it alone sets required_; the form
 * then stores its callback in onDismissed_, and that callback doubles as the mark that a form is
 * open. Choose records the answer, closes the form and reports back.
 */
#include "services/consent_sdk.h"

#include <utility>

#include "services/ad_overlays.h"
#include "services/ad_trace.h"
#include "services/services.h"

namespace services {
namespace {

constexpr const char* kUnit = "form";

const ConsentSettings& Settings() { return Services::Get().settings().consent; }

void Trace(std::string_view what, std::string_view detail = {}) { TraceAd(ConsentSdk::kNetwork, kUnit, what, detail); }

}  // namespace

ConsentSdk& ConsentSdk::Get() {
    static ConsentSdk sdk;
    return sdk;
}

void ConsentSdk::Reset() {
    ForgetPending();
    updated_ = required_ = false;
    answer_.reset();
    onDismissed_ = nullptr;
}

void ConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& params,
                                          std::function<void(ConsentError)> onDone) {
    Trace("update", params.debugGeographyEea ? "debug-geography=eea" : "");
    const bool eea = params.debugGeographyEea || Settings().region == ConsentRegion::Eea;
    Later(Settings().latency, [this, eea, onDone = std::move(onDone)] {
        if (Settings().updateError) {
            Trace("update-failed", "Consent information could not be updated");
            onDone(std::string("Consent information could not be updated"));
            return;
        }
        updated_ = true;
        // Once the player has answered, a later update asks for no form, even inside the region.
        required_ = eea && !answer_;
        Trace("updated", required_ ? "form-required" : "not-required");
        onDone(std::nullopt);
    });
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDismissed) {
    Trace("load-form");
    // This also covers a call made before a successful update. The callback then runs inside this
    // call, not after a latency.
    if (!required_) {
        onDismissed(std::nullopt);
        return;
    }
    Later(Settings().latency, [this, onDismissed = std::move(onDismissed)]() mutable {
        if (Settings().formError) {
            Trace("form-failed", "The form could not be loaded");
            onDismissed(std::string("The form could not be loaded"));
            return;
        }
        Trace("form-shown");
        // Must be set before Accept below, since Choose ignores an answer while no callback is
        // stored. The lambda is mutable so that the callback can be moved out.
        onDismissed_ = std::move(onDismissed);
        if (AdOverlays* view = AdOverlays::Current()) {
            view->OpenConsentForm();
        } else {
            Accept();  // nobody to ask: as a player who agrees
        }
    });
}

void ConsentSdk::Choose(bool accepted) {
    if (!onDismissed_) return;
    answer_ = accepted;
    required_ = false;
    Trace(accepted ? "accepted" : "declined");
    if (AdOverlays* view = AdOverlays::Current()) view->CloseConsentForm();
    // Moved out and cleared before the call, so a handler already sees formOnScreen() as false and
    // may ask for a form again.
    auto onDismissed = std::move(onDismissed_);
    onDismissed_ = nullptr;
    onDismissed(std::nullopt);
}

bool ConsentSdk::CanRequestAds() const {
    if (!answer_) return Settings().region != ConsentRegion::Eea;
    return *answer_ || Settings().adsAllowedAfterDecline;
}

}  // namespace services
