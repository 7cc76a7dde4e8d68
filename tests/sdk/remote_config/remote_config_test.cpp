// Remote values: reading the shipped defaults and the stored copies, the fetch and the copy into the
// preference store, and a launch without a successful fetch keeping the stored copies.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/prefs.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/remote_config/qx_data.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk_test {
namespace {

using QuillorySDK::AnalyticsManager;
using QuillorySDK::QX_Data;
using services::FetchOutcome;
using services::ServicesSettings;

// Several entries are odd on purpose: "1" and "yes" are BOOLEAN defaults that read as false, and
// "twice" appears under two types to show which entry wins on reading and which on copying.
constexpr const char* kDefaults = R"([
    {"VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "90"},
    {"VariableName": "resume_ads", "Type": "BOOLEAN", "DefaultValue": "True"},
    {"VariableName": "rating_popup", "Type": "BOOLEAN", "DefaultValue": "TRUE"},
    {"VariableName": "show_collap_ad", "Type": "BOOLEAN", "DefaultValue": "1"},
    {"VariableName": "show_open_ads", "Type": "BOOLEAN", "DefaultValue": "yes"},
    {"VariableName": "greeting", "Type": "STRING", "DefaultValue": "hello"},
    {"VariableName": "twice", "Type": "NUMBER", "DefaultValue": "5"},
    {"VariableName": "twice", "Type": "STRING", "DefaultValue": "later"},
    {"VariableName": "draw_theme", "Type": "NUMBER", "DefaultValue": "1"}
])";

class RemoteConfigTest : public SdkFixture {
protected:
    RemoteConfigTest() { WriteDefaults(kDefaults); }
    // The fetched values deliberately differ from the declared types: a fraction for a NUMBER, the
    // text "True" for a BOOLEAN and a number for "twice", which is both NUMBER and STRING. Keys
    // left out, such as show_collap_ad and draw_theme, must end up with no stored copy.
    static ServicesSettings Fetching(FetchOutcome outcome) {
        ServicesSettings s;
        s.remoteConfig.fetch = outcome;
        s.remoteConfig.values = {{"ads_interval", 7.9}, {"resume_ads", false}, {"greeting", std::string("hi")},
                                 {"twice", -2.5},       {"rating_popup", std::string("True")}};
        return s;
    }
    engine::PrefsStore& prefs() { return engine::Prefs::Get(); }
};

TEST_F(RemoteConfigTest, ReadsTheDefaultsUntilACopyIsStoredAndUnknownKeysReadAsNotFound) {
    Launch({});
    EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 0) << "no asset is loaded before the first frame";
    Frames(1);
    EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 90);
    EXPECT_TRUE(QX_Data::GetBoolData("resume_ads")) << "\"True\"";
    EXPECT_TRUE(QX_Data::GetBoolData("rating_popup")) << "\"TRUE\"";
    EXPECT_FALSE(QX_Data::GetBoolData("show_collap_ad")) << "\"1\" is not true";
    EXPECT_FALSE(QX_Data::GetBoolData("show_open_ads")) << "\"yes\" is not true";
    EXPECT_EQ(QX_Data::GetStringData("greeting"), std::optional<std::string>("hello"));
    EXPECT_EQ(QX_Data::GetIntData("twice"), 5) << "the first entry of a name wins";

    // Cleared so that the count of 3 below covers just the lookups of "nope", one line from each
    // of the three getters.
    log_.Clear();
    EXPECT_EQ(QX_Data::GetIntData("nope"), 0);
    EXPECT_FALSE(QX_Data::GetBoolData("nope"));
    EXPECT_EQ(QX_Data::GetStringData("nope"), std::nullopt) << "none, not an empty text";
    EXPECT_EQ(log_.Count("====> Quillory SDK: Fetching Remote Config Data Key nope not found!"), 3);

    // A stored copy takes precedence over the shipped default: 45 replaces 90, and the stored 2
    // makes resume_ads false although its default is "True".
    prefs().SetInt("ads_interval", 45);
    prefs().SetInt("resume_ads", 2);
    EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 45);
    EXPECT_FALSE(QX_Data::GetBoolData("resume_ads")) << "only a stored 1 is true";
}

TEST_F(RemoteConfigTest, ASuccessfulFetchIsCopiedByTypeInAssetOrder) {
    Launch(Fetching(FetchOutcome::Success));
    ASSERT_TRUE(RunUntilRemoteConfigDone());
    // The fallback of -1 tells a missing key from a stored 0. That matters for resume_ads, where
    // the fetched false is stored as 0.
    EXPECT_EQ(prefs().GetInt("ads_interval", -1), 7) << "truncated toward zero";
    EXPECT_EQ(prefs().GetInt("resume_ads", -1), 0);
    EXPECT_EQ(prefs().GetInt("rating_popup", -1), 1) << "the text \"True\" of a BOOLEAN key";
    EXPECT_EQ(prefs().GetString("greeting"), "hi");
    // Both entries named "twice" are copied, in order: the later one's type decides the stored form.
    EXPECT_EQ(prefs().GetString("twice"), "-2.5");
    // Reading goes through the first entry of the name, a NUMBER, while the store now holds the
    // text "-2.5". The number lookup finds nothing, so the default "5" is returned, not -2.
    EXPECT_EQ(QX_Data::GetIntData("twice"), 5) << "a text reads as absent through the NUMBER entry";
    EXPECT_FALSE(prefs().HasKey("show_collap_ad")) << "the server never sent it";
    EXPECT_FALSE(prefs().HasKey("draw_theme")) << "an in-app default is no fetched value";
    EXPECT_TRUE(log_.Contains("Remote Config fetch success! variable: ads_interval, value: 7, type Number"));
    EXPECT_TRUE(log_.Contains("Remote Config fetch success! variable: resume_ads, value: False, type Boolean"));
    EXPECT_TRUE(log_.Contains("Remote Config fetch success! variable: greeting, value: hi, type String"));
    EXPECT_TRUE(log_.Contains("Remote data loaded and ready (last fetch time"));
    // The strict comparison needs each stage to be logged on a later frame than the one before:
    // fetch, then copy, then done.
    EXPECT_LT(log_.FrameOf("Fetching data..."), log_.FrameOf("==========> Get Remote Config"));
    EXPECT_LT(log_.FrameOf("==========> Get Remote Config"), log_.FrameOf("get remote config done"));

    // A second launch with a negative fraction tells truncation from rounding down: -2.5 must
    // become -2, where a floor would give -3.
    services::ServicesSettings negative = Fetching(FetchOutcome::Success);
    negative.remoteConfig.values = {{"ads_interval", -2.5}};
    Launch(negative);
    ASSERT_TRUE(RunUntilRemoteConfigDone());
    EXPECT_EQ(prefs().GetInt("ads_interval", 0), -2);
}

TEST_F(RemoteConfigTest, ALaunchWithoutASuccessfulFetchKeepsTheStoredCopies) {
    const struct {
        FetchOutcome fetch;
        const char* line;  ///< logged by the fetch's handler; null: none
    } rows[] = {
        {FetchOutcome::Offline, nullptr},
        {FetchOutcome::Error, "Fetch failed for unknown reason"},
        {FetchOutcome::Throttled, "Fetch throttled until "},
        {FetchOutcome::Pending, "Latest Fetch call still pending."},
    };
    for (const auto& row : rows) {
        // Each row starts by wiping what the row before it stored, then plants two copies. They
        // have to survive the second Launch, which is the one under test.
        Launch({});
        prefs().DeleteAll();
        prefs().SetInt("ads_interval", 120);  // a copy from an earlier launch
        prefs().SetString("greeting", "stored");
        // Drops the lines of the first launch, so the counts below speak only of the launch with
        // the failing fetch.
        log_.Clear();
        Launch(Fetching(row.fetch));
        ASSERT_TRUE(RunUntilRemoteConfigDone()) << "the copy step runs whatever the fetch did";
        EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 120) << "not the service's empty 0";
        EXPECT_EQ(QX_Data::GetStringData("greeting"), std::optional<std::string>("stored"));
        EXPECT_TRUE(QX_Data::GetBoolData("resume_ads")) << "a key never stored keeps its default";
        // The Offline row has no handler line to count, so it relies on the two checks that no
        // success was logged.
        if (row.line) {
            EXPECT_EQ(log_.Count(row.line), 1) << row.line;
        }
        EXPECT_FALSE(log_.Contains("Remote data loaded and ready"));
        EXPECT_FALSE(log_.Contains("fetch success"));
    }
}

TEST_F(RemoteConfigTest, ValuesOfAnEarlierSuccessfulFetchAreCachedByTheService) {
    ServicesSettings first = Fetching(FetchOutcome::Success);
    first.remoteConfig.values = {{"ads_interval", 150.0}};
    Launch(first);
    ASSERT_TRUE(RunUntilRemoteConfigDone());
    // A value that neither the fetch nor the defaults contain, so the 150 read at the end can only
    // come from the copy step running again. Unlike the test above, the service here has a
    // successful fetch behind it, and an offline launch overwrites the stored copy with that
    // cached value.
    prefs().SetInt("ads_interval", 3);  // the stored copy went stale meanwhile

    Launch(Fetching(FetchOutcome::Offline));
    ASSERT_TRUE(RunUntilRemoteConfigDone());
    EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 150) << "the cached fetch still counts as delivered";
}

TEST_F(RemoteConfigTest, FailedDependencyCheckFetchesNothing) {
    ServicesSettings s = Fetching(FetchOutcome::Success);
    s.remoteConfig.dependencies = services::Dependencies::Unavailable;
    Launch(s);
    // A fixed wait is used because the flag that marks the end of the read is expected to stay
    // false.
    Seconds(10);
    EXPECT_FALSE(AnalyticsManager::Instance()->isGetRemoteConfig);
    EXPECT_FALSE(log_.Contains("Fetching data..."));
    EXPECT_EQ(log_.Warnings().size(), 1u);
    // The default of 90, not the 7 that a copied fetch would have stored.
    EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 90);
}

TEST_F(RemoteConfigTest, AMissingOrBadAssetReadsNotFoundAndNeverFinishesTheRead) {
    // Launched with false, the config counts as not set even though the constructor wrote one. The
    // successful fetch does not help: without the list of keys the read does not finish, and
    // lookups give 0.
    Launch(Fetching(FetchOutcome::Success), false);
    Seconds(5);
    EXPECT_EQ(log_.Count("====> Quillory SDK: Remote Config not set"), 2) << "at start-up and when the read ends";
    EXPECT_FALSE(AnalyticsManager::Instance()->isGetRemoteConfig);
    EXPECT_EQ(QX_Data::GetIntData("ads_interval"), 0);

    // The first four entries each break one rule: a fraction as a NUMBER default, the unknown type
    // BOOL, a default that is not a text, and an extra key. The fifth is valid and must still load
    // beside them.
    WriteDefaults(R"([{"VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "1.5"},
                      {"VariableName": "b", "Type": "BOOL", "DefaultValue": "true"},
                      {"VariableName": "c", "Type": "STRING", "DefaultValue": 3},
                      {"VariableName": "ok", "Type": "STRING", "DefaultValue": "yes", "extra": 1},
                      {"VariableName": "fine", "Type": "NUMBER", "DefaultValue": "-4"}])");
    log_.Clear();
    Launch({});
    Frames(1);
    const auto errors = log_.Errors();
    // One error per bad entry, in list order. Asserted first because the entries are read by
    // index.
    ASSERT_EQ(errors.size(), 4u);
    // rfind at position 0 is a starts-with test, so the file, the entry index and the field are
    // fixed while the rest of the message may change.
    EXPECT_EQ(errors[0].rfind("RemoteConfig/RemoteConfigData.json: _data[0].DefaultValue: a NUMBER default", 0), 0u);
    EXPECT_EQ(errors[1].rfind("RemoteConfig/RemoteConfigData.json: _data[1].Type: expected NUMBER", 0), 0u);
    EXPECT_EQ(errors[2].rfind("RemoteConfig/RemoteConfigData.json: _data[2].DefaultValue: expected a text", 0), 0u);
    EXPECT_EQ(errors[3].rfind("RemoteConfig/RemoteConfigData.json: _data[3].extra: unknown key", 0), 0u);
    EXPECT_EQ(QX_Data::GetIntData("fine"), -4) << "the good entries stay";
}

TEST(QxData, CountersAndTheMediationSwitchUseTheirOwnKeys) {
    // This test has no fixture, so it installs its own in-memory store and resets it at the end to
    // leave nothing for the tests that follow.
    engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
    EXPECT_EQ(QX_Data::GetAFInterDisplayedTime(), 0);
    EXPECT_TRUE(QX_Data::GetMediationEnableAd()) << "nothing stored reads true";
    QX_Data::SetAFInterDisplayedTime(4);
    QX_Data::SetMediationEnableAd(false);
    EXPECT_EQ(engine::Prefs::Get().GetInt("af_inters_displayed_times"), 4);
    // The fallback of -1 proves that false was written as 0 and that the key is not merely absent,
    // which would read as true.
    EXPECT_EQ(engine::Prefs::Get().GetInt("mediation_enable_ad", -1), 0);
    // Only an absent key or a stored 1 should be taken as on; other numbers are not treated as
    // true.
    engine::Prefs::Get().SetInt("mediation_enable_ad", 2);
    EXPECT_FALSE(QX_Data::GetMediationEnableAd()) << "a stored 2 reads false";
    engine::Prefs::Reset();
}

}  // namespace
}  // namespace sdk_test
