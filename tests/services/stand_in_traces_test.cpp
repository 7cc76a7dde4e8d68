// What the analytics, attribution and revenue stand-ins receive: one trace line each, and the same in
// the event store, stamped with the launch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "services/services.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Printing needs a C stream, so the output goes to an unnamed temporary file that is rewound and
// read back. `c` is an int so that EOF stays distinct from every byte.
std::string Printed(const std::string& dataDir) {
    std::FILE* f = std::tmpfile();
    services::ServiceStore::Print(dataDir, f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(f);
    return text;
}

TEST(StandInTraces, EachReceivedEventIsTracedAndStored) {
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    testsupport::ScopedLogCapture log;
    engine::Log::EnableTrace("analytics");
    // Runtime and services are built anew in each round over the same data folder, so the store
    // counts the rounds as launches 1 and 2.
    for (int launch = 1; launch <= 2; ++launch) {
        engine::Runtime runtime;
        services::ServicesDef def;
        def.dataDir = data;
        services::Services s(def);
        EXPECT_EQ(s.store().launch(), launch);
        // Three frames of 1/60 s bring the time to 0.050, the stamp expected in the stored rows.
        for (int i = 0; i < 3; ++i) runtime.Frame(1.0 / 60);
        s.analytics().LogEvent("ad_impression", {{"ad_source", std::string("house")}, {"value", 0.25}});
        s.attribution().SendEvent("af_inters_displayed", {});
        s.attribution().LogAdRevenue("house", "mediation", 0.25, "USD", {{"ad_unit", "inter-1"}});
    }
    engine::Log::DisableAllTraces();
    const std::vector<std::string> traced = {
        R"(analytics ad_impression {"ad_source":"house","value":0.25})",
        "af af_inters_displayed",
        R"(revenue house mediation 0.25 USD {"ad_unit":"inter-1"})",
    };
    // Both launches send the same events, so each line must be traced twice.
    for (const std::string& line : traced) EXPECT_EQ(log.Count(line), 2) << line;
    // This text becomes a printf format. It leaves out the first row's launch and time, which are
    // put in front below, so the three %d each take the launch number.
    const std::string rows =
        R"(analytics ad_impression {"ad_source":"house","value":0.25})" "\n"
        "%d 0.050 af af_inters_displayed {}\n"
        R"(%d 0.050 revenue house {"network":"house","networkType":"mediation","revenue":0.25,"currency":"USD","values":{"ad_unit":"inter-1"}})" "\n";
    std::string expected;
    for (int launch = 1; launch <= 2; ++launch) {
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, ("%d 0.050 " + rows).c_str(), launch, launch, launch);
        expected += buffer;
    }
    EXPECT_EQ(Printed(data), expected);
}

}  // namespace
