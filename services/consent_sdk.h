// Stand-in of the consent SDK: the consent-information update, the consent form (a real overlay
// that waits for the player) and whether ads may be requested. Behaviour comes from the consent
// section of the service settings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/stand_in.h"

namespace services {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    /// Debug settings: behave as inside the European Economic Area, for these test devices.
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
};

/// An error's text; none for success.
using ConsentError = std::optional<std::string>;

class ConsentSdk final : public StandIn {
public:
    static constexpr const char* kNetwork = "consent";

    static ConsentSdk& Get();
    void Reset();

    /// Asks whether consent is needed here; `onDone(error)` after the latency.
    void RequestConsentInfoUpdate(const ConsentRequestParameters& params, std::function<void(ConsentError)> onDone);
    /// Shows the form when one is required and calls `onDismissed(formError)` once the player has
    /// answered; when none is required it calls back at once.
    void LoadAndShowConsentFormIfRequired(std::function<void(ConsentError)> onDismissed);
    /// What the SDK says after the update and the form.
    bool CanRequestAds() const;

    /// The form's buttons.
    void Accept() { Choose(true); }
    void Decline() { Choose(false); }
    bool formOnScreen() const { return static_cast<bool>(onDismissed_); }

private:
    void Choose(bool accepted);

    bool updated_ = false, required_ = false;
    std::optional<bool> answer_;
    std::function<void(ConsentError)> onDismissed_;
};

}  // namespace services
