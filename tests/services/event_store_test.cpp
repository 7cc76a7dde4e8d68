// The event store through the real binary: what the analytics and attribution services received in
// each launch, printed by --print-events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/binary_run.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EventStore, PrintsEachLaunchsEventsAfterAPlayedLevel) {
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::string win = ReadFile(std::string(HANDHOLD_SOURCE_DIR) + "/tests/scripts/level1_win.txt");
    const std::string script = dir.Write("win.txt", win + "wait 1\nquit\n");
    const auto played = testsupport::RunGame("--headless --trace prefs --data-dir " + data + " --script " + script);
    ASSERT_EQ(played.code, 0) << played.out;
    // The second launch opens on an app-open ad; its close hands over to level 2.
    const std::string closeAppOpen =
        "wait-log App open ad full screen content opened 12\nwait 3.5\ntap ButtonCloseAd\nwait 1\n";
    const auto again =
        testsupport::RunGame("--headless --data-dir " + data + " --script " + dir.Write("s.txt", closeAppOpen));
    ASSERT_EQ(again.code, 0) << again.out;

    const auto printed = testsupport::RunGame("--print-events --data-dir " + data);
    EXPECT_EQ(printed.code, 0);
    // "<launch> <seconds> <kind> <name> <params>", oldest first.
    std::vector<std::string> levelRows, adRows;
    std::istringstream lines(printed.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string launch, seconds, kind, name;
        fields >> launch >> seconds >> kind >> name;
        const bool level = name.find("level") != std::string::npos;
        (level ? levelRows : adRows).push_back(launch + " " + kind + " " + name);
    }
    const std::vector<std::string> expected = {"1 analytics start_level_001", "1 af completed_level_1",
                                               "1 analytics win_level_001", "2 analytics start_level_002"};
    EXPECT_EQ(levelRows, expected) << printed.out;
    // The ad funnel beside them: loads, the banner's and the app-open ad's impressions and revenue.
    for (const char* row : {"1 af af_inters_api_called", "1 af af_rewarded_api_called", "1 analytics ad_impression",
                            "1 revenue house", "2 analytics ad_impression", "2 revenue house"}) {
        EXPECT_NE(std::find(adRows.begin(), adRows.end(), row), adRows.end()) << row << "\n" << printed.out;
    }

    const auto none = testsupport::RunGame("--print-events --data-dir " + (dir.path() / "empty").string());
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.out.find("no event store"), std::string::npos);
}

TEST(EventStore, ADamagedStoreIsMovedAsideAndTheGameRunsOn) {
    testsupport::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    dir.Write("data/services.sqlite", std::string(4096, 'x'));
    const std::string script = dir.Write("s.txt", "wait 11\n");
    const auto r = testsupport::RunGame("--headless --data-dir " + data.string() + " --script " + script);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("services.sqlite: not a usable service store"), std::string::npos) << r.out;
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        movedAside |= entry.path().filename().string().rfind("services.sqlite.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(movedAside);
    const auto printed = testsupport::RunGame("--print-events --data-dir " + data.string());
    EXPECT_EQ(printed.code, 0);
    EXPECT_NE(printed.out.find("analytics start_level_001 {}"), std::string::npos) << printed.out;
}

}  // namespace
