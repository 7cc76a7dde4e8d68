// The event store through the real binary: what the analytics, attribution and revenue services
// received in each launch, printed by --print-events.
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

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// `want` appears within `rows` in this order, other rows between them allowed.
bool InOrder(const std::vector<std::string>& rows, const std::vector<std::string>& want) {
    // `at` moves on only when a row equals the next wanted one, so {a, c} is found in {a, b, c}
    // but not in {c, a}. An empty `want` is found in any rows.
    size_t at = 0;
    for (const std::string& row : rows) {
        if (at < want.size() && row == want[at]) ++at;
    }
    return at == want.size();
}

// Three runs share one data folder: a played win, a short second launch, and a print of the store,
// which must show rows from both launches.
TEST(EventStore, PrintsEachLaunchsLevelAndAdFunnelEvents) {
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    // Level 1 won with no interval between interstitials, so the win shows one; closed after its countdown.
    std::string win = ReadFile(std::string(HANDHOLD_SOURCE_DIR) + "/tests/scripts/level1_win.txt");
    // The shared script is cut just before its wait for the saved level, because here the
    // interstitial has to be closed first; that wait is added again after the tap on the close
    // button.
    win = win.substr(0, win.find("wait-log prefs set KRV_HIGHEST_LEVEL"));
    const std::string script = dir.Write("win.txt", win + "wait-log DefaultInterstitial opened 5\nwait 6\n"
                                                          "tap ButtonCloseAd\nwait-log prefs set KRV_HIGHEST_LEVEL 5\n");
    const std::string settings = dir.Write("s.json", R"({"remoteConfig": {"values": {"ads_interval": 0}}})");
    const auto played = testsupport::RunGame("--headless --trace prefs,ads --services " + settings + " --data-dir " +
                                             data + " --script " + script);
    ASSERT_EQ(played.code, 0) << played.out;
    // The second run uses the same data folder, so its rows carry launch number 2.
    const auto again = testsupport::RunGame("--headless --data-dir " + data + " --script " + dir.Write("s.txt", "wait 4\n"));
    ASSERT_EQ(again.code, 0) << again.out;

    const auto printed = testsupport::RunGame("--print-events --data-dir " + data);
    EXPECT_EQ(printed.code, 0);
    // "<launch> <seconds> <kind> <name> <params>", oldest first; kept here without seconds and params.
    std::vector<std::string> rows;
    std::istringstream lines(printed.out);
    for (std::string line; std::getline(lines, line);) {
        // Extraction splits at blanks, so "1 0.050 af af_inters_displayed {}" is kept as "1 af
        // af_inters_displayed".
        std::istringstream fields(line);
        std::string launch, seconds, kind, name;
        fields >> launch >> seconds >> kind >> name;
        rows.push_back(launch + " " + kind + " " + name);
    }
    EXPECT_TRUE(InOrder(rows, {"1 analytics start_level_001", "1 af af_inters_ad_eligible", "1 af af_inters_displayed",
                               "1 af af_inters_displayed_1_times", "1 analytics ad_impression", "1 revenue house",
                               "1 af completed_level_1", "1 analytics win_level_001", "2 af af_inters_api_called"}))
        << printed.out;

    // A folder without a store must end with exit 1 and a message, not print as an empty list.
    const auto none = testsupport::RunGame("--print-events --data-dir " + (dir.path() / "empty").string());
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.out.find("no event store"), std::string::npos);
}

// Exit 0 alone would not prove recovery, so the test also looks for the message, the renamed file
// and events in a new store.
TEST(EventStore, ADamagedStoreIsMovedAsideAndTheGameRunsOn) {
    testsupport::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    // These bytes lack the header that begins a SQLite file, so the store exists but cannot be
    // opened as a database.
    dir.Write("data/services.sqlite", std::string(4096, 'x'));
    const std::string script = dir.Write("s.txt", "wait 11\n");
    const auto r = testsupport::RunGame("--headless --data-dir " + data.string() + " --script " + script);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("services.sqlite: not a usable service store"), std::string::npos) << r.out;
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; the rest of the name is left open.
        movedAside |= entry.path().filename().string().rfind("services.sqlite.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(movedAside);
    // The run's own level start must be printable, which shows that a working store took the
    // damaged one's place.
    const auto printed = testsupport::RunGame("--print-events --data-dir " + data.string());
    EXPECT_EQ(printed.code, 0);
    EXPECT_NE(printed.out.find("analytics start_level_001 {}"), std::string::npos) << printed.out;
}

}  // namespace
