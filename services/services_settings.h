// How the local stand-ins of the outside services behave: fill, latencies, failures, the consent
// region and the remote values, read from one JSON file (see docs/services.md).
#pragma once

#include <map>
#include <string>
#include <variant>

namespace services {

/// Every latency is in seconds of the services' clock (see ServiceDispatcher), which runs on at time
/// scale 0 and while a full-screen ad holds the focus.

enum class ConsentRegion { None, Eea };

struct ConsentSettings {
    /// "eea": the consent form is required; "none": consent is not asked for.
    ConsentRegion region = ConsentRegion::None;
    /// The consent information update fails.
    bool updateError = false;
    /// Loading or showing the form fails.
    bool formError = false;
    /// After a declined consent the SDK still lets ads be requested.
    bool adsAllowedAfterDecline = false;
    double latency = 0.5;
};

struct InterstitialSettings {
    bool fill = true;
    double loadLatency = 1.5;
    /// How many loads fail before one succeeds (per launch).
    int loadFailures = 0;
    bool showFails = false;
    /// Seconds the ad is up before its close button appears.
    double duration = 5;
};

enum class RewardTiming { BeforeClose, AfterClose, None };

struct RewardedSettings {
    bool fill = true;
    /// Of each rewarded load, which the SDK starts itself at start-up and after every show.
    double loadLatency = 1.5;
    double duration = 15;
    /// When the reward event comes relative to the closed event ("before-close", "after-close", "none").
    RewardTiming reward = RewardTiming::BeforeClose;
    bool showFails = false;
};

struct BannerSettings {
    bool fill = true;
    double loadLatency = 1;
};

struct MediationSettings {
    /// The app's key with the mediation SDK.
    std::string appKey = "handhold-local";
    double startLatency = 1;
    InterstitialSettings interstitial;
    RewardedSettings rewarded;
    BannerSettings banner;
    /// Revenue of one impression, USD.
    double revenue = 0.002;
};

struct AppOpenSettings {
    bool fill = true;
    double loadLatency = 2;
    bool showFails = false;
    /// Seconds the ad is up before its close button appears.
    double duration = 3;
};

struct CollapsibleSettings {
    bool fill = true;
    double loadLatency = 1;
};

struct Network2Settings {
    /// The app-open ad unit and the collapsible banner unit with the second network.
    std::string appOpenUnit = "handhold-app-open";
    std::string collapsibleUnit = "handhold-collapsible-banner";
    double startLatency = 1;
    AppOpenSettings appOpen;
    CollapsibleSettings collapsible;
    /// Paid amount of one impression (app-open or banner), USD.
    double revenue = 0.001;
};

enum class Dependencies { Available, Unavailable };
enum class FetchOutcome { Success, Throttled, Error, Pending, Offline };

/// One value the remote-config server holds: a number, a boolean or a text.
using RemoteValue = std::variant<double, bool, std::string>;

struct RemoteConfigSettings {
    /// The result of the service's dependency check.
    Dependencies dependencies = Dependencies::Available;
    /// How every fetch of this launch ends.
    FetchOutcome fetch = FetchOutcome::Success;
    /// Seconds of each dependency check, fetch and activation.
    double latency = 0.8;
    /// The server's values by key, delivered by a successful fetch.
    std::map<std::string, RemoteValue> values;
};

struct AnalyticsSettings {
    /// Seconds from the first frame until the analytics service is ready, on top of the dependency
    /// check.
    double readyLatency = 0.5;
};

struct ServicesSettings {
    ConsentSettings consent;
    MediationSettings mediation;
    Network2Settings network2;
    RemoteConfigSettings remoteConfig;
    AnalyticsSettings analytics;
};

struct ServicesSettingsResult {
    ServicesSettings settings;
    /// Empty on success; else one line naming the file and the field.
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Reads a settings file. Keys left out keep the defaults above; an unknown key, a value of the wrong
/// type or out of range, a malformed or missing file is an error naming `path` and the field.
ServicesSettingsResult LoadServicesSettings(const std::string& path);
/// As LoadServicesSettings over a text already read; `label` names it in errors.
ServicesSettingsResult ParseServicesSettings(const std::string& text, const std::string& label);

/// The shipped file, "Services/services" under the assets folder.
std::string ShippedServicesSettingsPath();

}  // namespace services
