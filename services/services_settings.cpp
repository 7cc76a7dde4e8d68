/*
 * Turns the services' JSON text into a ServicesSettings, or into an error message with default
 * settings. LoadServicesSettings reads the file and passes its text and path to
 * ParseServicesSettings, which parses the JSON and hands each top-level section to its own Read
 * function. These functions write straight into the result through references, and problems found
 * by the readers end up in one shared error string that is checked after all sections. A non-empty
 * error discards whatever had been filled in by then.
 */
#include "services/services_settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"
#include "engine/assets/resources.h"
#include "services/settings_reader.h"

namespace services {
namespace {

void ReadConsent(SettingsReader& r, ConsentSettings& s) {
    r.Choice("region", s.region, {{"none", ConsentRegion::None}, {"eea", ConsentRegion::Eea}});
    r.Bool("updateError", s.updateError);
    r.Bool("formError", s.formError);
    r.Bool("adsAllowedAfterDecline", s.adsAllowedAfterDecline);
    r.Seconds("latency", s.latency);
}

void ReadMediation(SettingsReader& r, MediationSettings& s) {
    r.Id("appKey", s.appKey);
    r.Seconds("startLatency", s.startLatency);
    r.Section("interstitial", [&](SettingsReader& i) {
        i.Bool("fill", s.interstitial.fill);
        i.Seconds("loadLatency", s.interstitial.loadLatency);
        i.Count("loadFailures", s.interstitial.loadFailures);
        i.Bool("showFails", s.interstitial.showFails);
        i.Seconds("duration", s.interstitial.duration);
    });
    r.Section("rewarded", [&](SettingsReader& w) {
        w.Bool("fill", s.rewarded.fill);
        w.Seconds("loadLatency", s.rewarded.loadLatency);
        w.Seconds("duration", s.rewarded.duration);
        w.Choice("reward", s.rewarded.reward,
                 {{"before-close", RewardTiming::BeforeClose}, {"after-close", RewardTiming::AfterClose},
                  {"none", RewardTiming::None}});
        w.Bool("showFails", s.rewarded.showFails);
    });
    r.Section("banner", [&](SettingsReader& b) {
        b.Bool("fill", s.banner.fill);
        b.Seconds("loadLatency", s.banner.loadLatency);
    });
    r.Seconds("revenue", s.revenue);
}

void ReadNetwork2(SettingsReader& r, Network2Settings& s) {
    r.Id("appOpenUnit", s.appOpenUnit);
    r.Id("collapsibleUnit", s.collapsibleUnit);
    r.Seconds("startLatency", s.startLatency);
    r.Section("appOpen", [&](SettingsReader& a) {
        a.Bool("fill", s.appOpen.fill);
        a.Seconds("loadLatency", s.appOpen.loadLatency);
        a.Bool("showFails", s.appOpen.showFails);
        a.Seconds("duration", s.appOpen.duration);
    });
    r.Section("collapsible", [&](SettingsReader& c) {
        c.Bool("fill", s.collapsible.fill);
        c.Seconds("loadLatency", s.collapsible.loadLatency);
    });
    r.Seconds("revenue", s.revenue);
}

void ReadRemoteConfig(SettingsReader& r, RemoteConfigSettings& s) {
    r.Choice("dependencies", s.dependencies,
             {{"available", Dependencies::Available}, {"unavailable", Dependencies::Unavailable}});
    r.Choice("fetch", s.fetch,
             {{"success", FetchOutcome::Success}, {"throttled", FetchOutcome::Throttled},
              {"error", FetchOutcome::Error}, {"pending", FetchOutcome::Pending}, {"offline", FetchOutcome::Offline}});
    r.Seconds("latency", s.latency);
    // The callback answers an empty text to accept a value and a complaint to refuse it. Accepted
    // values are assigned one by one without clearing the map, so a key already there is replaced
    // and others stay.
    r.Map("values", [&](const std::string& key, const nlohmann::json& v) -> std::string {
        if (v.is_boolean()) {
            s.values[key] = v.get<bool>();
        } else if (v.is_number()) {
            // Whole numbers become doubles too: 3 is kept as 3.0, so the map holds one number
            // type.
            s.values[key] = v.get<double>();
        } else if (v.is_string()) {
            s.values[key] = v.get<std::string>();
        } else {
            return "expected a number, true, false or a text";
        }
        return {};
    });
}

void ReadAnalytics(SettingsReader& r, AnalyticsSettings& s) { r.Seconds("readyLatency", s.readyLatency); }

}  // namespace

ServicesSettingsResult ParseServicesSettings(const std::string& text, const std::string& label) {
    ServicesSettingsResult out;
    std::string why;
    std::optional<nlohmann::json> parsed = engine::ParseJsonText(text, label, why);
    if (!parsed) {
        // "<label>: line L, column C (byte offset B): <what>" with "not valid JSON" after the label.
        out.error = label + ": not valid JSON: " + why.substr(std::min(why.size(), label.size() + 2));
        return out;
    }
    const nlohmann::json& root = *parsed;
    std::string error;
    SettingsReader r(root, "", error);
    ServicesSettings& s = out.settings;
    r.Section("consent", [&](SettingsReader& x) { ReadConsent(x, s.consent); });
    r.Section("mediation", [&](SettingsReader& x) { ReadMediation(x, s.mediation); });
    r.Section("network2", [&](SettingsReader& x) { ReadNetwork2(x, s.network2); });
    r.Section("remoteConfig", [&](SettingsReader& x) { ReadRemoteConfig(x, s.remoteConfig); });
    r.Section("analytics", [&](SettingsReader& x) { ReadAnalytics(x, s.analytics); });
    r.RejectUnknownKeys();
    if (!error.empty()) {
        // Sections read before the problem have already changed out, so it goes back to defaults.
        // The error is set afterwards, as the reset would wipe it.
        out = {};
        out.error = label + ": " + error;
    }
    return out;
}

ServicesSettingsResult LoadServicesSettings(const std::string& path) {
    // Binary mode keeps line endings as they are, so byte offsets in parse errors match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ServicesSettingsResult out;
        out.error = path + ": cannot be read";
        return out;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path doubles as the label that starts each error message.
    return ParseServicesSettings(text.str(), path);
}

// Only builds the path; whether the file can be read shows when it is loaded.
std::string ShippedServicesSettingsPath() {
    return (engine::Resources::Root() / "Services" / "services.json").string();
}

}  // namespace services
