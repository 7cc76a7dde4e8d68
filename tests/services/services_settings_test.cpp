// The service settings file: defaults for keys left out, and an error naming the file and the field
// for anything else that is wrong.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "services/services_settings.h"
#include "tests/support/binary_run.h"

namespace {

using namespace services;

// Loads the shipped file from its real path and checks a few of its values, so an edit that breaks
// the file or changes one of these values shows up here.
TEST(ServicesSettings, ShippedFileListsEveryKeyAndLoads) {
    const ServicesSettingsResult r = LoadServicesSettings(ShippedServicesSettingsPath());
    // The test stops here on failure, since the settings of a failed load would tell nothing about
    // the file.
    ASSERT_TRUE(r.ok()) << r.error;
    const ServicesSettings& s = r.settings;
    EXPECT_EQ(s.consent.region, ConsentRegion::None);
    EXPECT_TRUE(s.mediation.rewarded.fill);
    EXPECT_EQ(s.mediation.rewarded.reward, RewardTiming::BeforeClose);
    EXPECT_EQ(s.remoteConfig.fetch, FetchOutcome::Success);
    // A player's remote values: at least a minute between interstitials.
    ASSERT_TRUE(s.remoteConfig.values.count("ads_interval"));
    // Asking for a double throws if the value was read as another type, so this checks the stored
    // type as well as the size. The assertion above makes sure that the key exists.
    EXPECT_GE(std::get<double>(s.remoteConfig.values.at("ads_interval")), 60);
}

// Sets fields in five sections and leaves out their neighbours. What was given is compared with
// the JSON, and two of the keys left out, the consent latency and the interstitial duration, with
// the defaults.
TEST(ServicesSettings, ValuesAreReadAndLeftOutKeysKeepDefaults) {
    // The text is parsed directly, and "s.json" is only the name an error would carry.
    const ServicesSettingsResult r = ParseServicesSettings(
        R"({"consent": {"region": "eea", "formError": true},
            "mediation": {"interstitial": {"loadFailures": 3}, "rewarded": {"fill": false, "reward": "after-close"}},
            "network2": {"appOpen": {"showFails": true}},
            "remoteConfig": {"fetch": "offline", "values": {"ads_interval": 7.9, "resume_ads": true, "t": "x"}},
            "analytics": {"readyLatency": 2}})",
        "s.json");
    ASSERT_TRUE(r.ok()) << r.error;
    const ServicesSettings& s = r.settings;
    // Comparing with default-built settings, not with written numbers, keeps the test valid when a
    // default changes.
    const ServicesSettings d;
    EXPECT_EQ(s.consent.region, ConsentRegion::Eea);
    EXPECT_TRUE(s.consent.formError);
    EXPECT_EQ(s.consent.latency, d.consent.latency);
    EXPECT_EQ(s.mediation.interstitial.loadFailures, 3);
    EXPECT_EQ(s.mediation.interstitial.duration, d.mediation.interstitial.duration);
    EXPECT_FALSE(s.mediation.rewarded.fill);
    EXPECT_EQ(s.mediation.rewarded.reward, RewardTiming::AfterClose);
    EXPECT_TRUE(s.network2.appOpen.showFails);
    EXPECT_EQ(s.remoteConfig.fetch, FetchOutcome::Offline);
    // Remote values keep the type they have in the JSON: 7.9 is a double and must not be cut to 7,
    // true is a bool and "x" a string. Exact equality works because the JSON text and the C++
    // literal round to the same double.
    EXPECT_EQ(std::get<double>(s.remoteConfig.values.at("ads_interval")), 7.9);
    EXPECT_EQ(std::get<bool>(s.remoteConfig.values.at("resume_ads")), true);
    EXPECT_EQ(std::get<std::string>(s.remoteConfig.values.at("t")), "x");
    EXPECT_EQ(s.analytics.readyLatency, 2);
}

// Each row pairs a faulty text with the start of its error: the file, the dotted path of the
// field, then what was expected. An array at the top has no path, so the error says "the file"
// instead, and text that does not parse gives the parser's complaint without a field.
TEST(ServicesSettings, ErrorsNameTheFileAndTheField) {
    // In the last row 1e999 is well-formed JSON but too large for a double, so parsing itself
    // fails. Its first digit is at byte 31 counted from 0, which is column 32 counted from 1.
    const struct {
        const char* json;
        const char* error;
    } rows[] = {
        {R"({"consent": {"regoin": "eea"}})", "s.json: consent.regoin: unknown key"},
        {R"({"consnet": {}})", "s.json: consnet: unknown key"},
        {R"({"consent": {"region": "us"}})", "s.json: consent.region: expected one of \"none\", \"eea\", got \"us\""},
        {R"({"consent": {"updateError": 1}})", "s.json: consent.updateError: expected true or false, got 1"},
        {R"({"consent": []})", "s.json: consent: expected an object"},
        {R"({"mediation": {"interstitial": {"fill": "yes"}}})", "s.json: mediation.interstitial.fill: expected true or false"},
        {R"({"mediation": {"appKey": "key with spaces"}})", "s.json: mediation.appKey: expected an id"},
        {R"({"network2": {"appOpenUnit": ""}})", "s.json: network2.appOpenUnit: expected an id"},
        {R"({"mediation": {"interstitial": {"loadFailures": -1}}})", "s.json: mediation.interstitial.loadFailures: expected a whole number"},
        {R"({"mediation": {"interstitial": {"loadFailures": 1.5}}})", "s.json: mediation.interstitial.loadFailures: expected a whole number"},
        {R"({"mediation": {"rewarded": {"reward": "later"}}})", "s.json: mediation.rewarded.reward: expected one of"},
        {R"({"mediation": {"revenue": "0.01"}})", "s.json: mediation.revenue: expected a number >= 0"},
        {R"({"mediation": {"banner": {"fill": true, "size": 3}}})", "s.json: mediation.banner.size: unknown key"},
        {R"({"network2": {"startLatency": -2}})", "s.json: network2.startLatency: expected a number >= 0"},
        {R"({"network2": {"collapsible": {"fill": null}}})", "s.json: network2.collapsible.fill: expected true or false"},
        {R"({"remoteConfig": {"fetch": "slow"}})", "s.json: remoteConfig.fetch: expected one of"},
        {R"({"remoteConfig": {"dependencies": true}})", "s.json: remoteConfig.dependencies: expected one of"},
        {R"({"remoteConfig": {"values": {"a": [1]}}})", "s.json: remoteConfig.values.a: expected a number, true, false or a text"},
        {R"({"remoteConfig": {"values": 3}})", "s.json: remoteConfig.values: expected an object"},
        {R"({"analytics": {"readyLatency": "soon"}})", "s.json: analytics.readyLatency: expected a number >= 0"},
        {R"([1, 2])", "s.json: the file: expected an object"},
        {R"({"consent": {)", "s.json: not valid JSON"},
        {R"({"analytics": {"readyLatency": 1e999}})", "s.json: not valid JSON: line 1, column 32 (byte offset 31): "
                                                      "number overflow parsing '1e999'"},
    };
    // The checks in this loop do not stop the test, so one run reports every failing row, each
    // with its JSON.
    for (const auto& row : rows) {
        const ServicesSettingsResult r = ParseServicesSettings(row.json, "s.json");
        EXPECT_FALSE(r.ok()) << row.json;
        // Searching backwards from position 0 makes this a prefix check, so a row may leave out
        // the tail: "expected true or false" also accepts an error that goes on with ", got 1".
        EXPECT_EQ(r.error.rfind(row.error, 0), 0u) << row.json << "\n  got: " << r.error;
    }
}

TEST(ServicesSettings, MissingFileIsAnErrorNamingIt) {
    testsupport::TempDir dir;
    const std::string path = (dir.path() / "nope.json").string();
    const ServicesSettingsResult r = LoadServicesSettings(path);
    // Nothing was written to the folder, so the path names no file. The whole error is compared
    // here, since there is no field or parser text to add.
    EXPECT_EQ(r.error, path + ": cannot be read");
}

}  // namespace
