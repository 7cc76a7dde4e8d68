// The menus through the real binary, from a fresh data folder: the level select's looks before and
// after a win, the switches across a restart, the run-time cap and the dump's shape.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/binary_run.h"

namespace {

using testsupport::RunResult;

// Each test gets its own temporary folder, and every run within that test uses the same data
// folder inside it. A second Run is therefore a restart that finds what the first one stored.
class ScreensBinaryTest : public ::testing::Test {
protected:
    // Puts the script in a file of its own and hands its path to the binary after `args`, so extra
    // options go before --script.
    RunResult Run(const std::string& args, const std::string& script) {
        std::string command = "--headless --data-dir ";
        command += (dir_.path() / "data").string();
        command += ' ';
        command += args;
        command += " --script ";
        // The counter rises before use, so a test's scripts are 1.txt, 2.txt and so on, and a
        // later run doesn't overwrite an earlier script.
        std::string file = std::to_string(++runs_);
        file += ".txt";
        command += dir_.Write(file, script);
        return testsupport::RunGame(command);
    }
    /// The SCREEN lines of a run, in order.
    static std::vector<std::string> Screens(const std::string& out) {
        std::vector<std::string> lines;
        // A last line without a newline still works: find gives npos, and substr cuts the
        // oversized length at the end of the text.
        for (size_t at = out.find("SCREEN "); at != std::string::npos; at = out.find("SCREEN ", at + 1)) {
            lines.push_back(out.substr(at, out.find('\n', at) - at));
        }
        return lines;
    }
    testsupport::TempDir dir_;
    int runs_ = 0;
};

// Four drags, each a press, a half-second move, a pause and a release, then up to 8 seconds for
// the end-of-game line. The raw string ends in a newline, so a command appended to it starts on
// its own line.
constexpr const char* kLevel1Win = R"(down -3.6 2.6
move -0.5 3 0.5
wait 0.5
up
wait 0.5
down -2 2.6
move 0.9 2.6 0.5
wait 0.5
up
wait 0.5
down -0.5 3
move 2.1 2.9 0.5
wait 0.5
up
wait 0.5
down 0.9 2.6
move 3.5 2.9 0.5
wait 0.5
up
wait-log On End Game Thang 8
wait 2.5
)";

TEST_F(ScreensBinaryTest, TheLevelSelectShowsTheFirstWinAsPassedAndUnlocksTheNext) {
    const RunResult r = Run("", std::string("wait 11\ntap ButtonBack\nwait 0.5\ndump-screen\n"
                                            "tap ButtonLevel1\nwait-log Level 1 loaded 5\n") +
                                    kLevel1Win + "tap ButtonLevels\nwait 0.5\ndump-screen\n");
    ASSERT_EQ(r.code, 0) << r.out;
    const auto screens = Screens(r.out);
    ASSERT_EQ(screens.size(), 2u) << r.out;
    const std::string cell1 = R"({"level":1,"look":"current","tappable":true})";
    const std::string cell2 = R"({"level":2,"look":"locked","tappable":false})";
    // Joining the two cells with a comma also checks that level 2 directly follows level 1 in the
    // dump.
    EXPECT_NE(screens[0].find(cell1 + "," + cell2), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find(R"("look":"passed")"), std::string::npos) << screens[0];
    // The closing match on level 3 ties this to the cell before it, so it fails if level 2 is
    // already current.
    EXPECT_EQ(screens[0].find(R"("look":"current","tappable":true},{"level":3)"), std::string::npos);
    EXPECT_NE(screens[1].find(R"({"level":1,"look":"passed","tappable":true},{"level":2,"look":"current","tappable":true},{"level":3,"look":"locked","tappable":false})"),
              std::string::npos)
        << screens[1];
    EXPECT_NE(screens[1].find(R"("view":"LevelSelect")"), std::string::npos);
}

TEST_F(ScreensBinaryTest, TheSwitchesSurviveARestart) {
    const std::string toMenu = "wait 11\ntap ButtonBack\nwait 0.5\ntap ButtonLevelSelectBack\nwait 0.5\n";
    // One tap on each button flips its switch, so the two dumps show the state before and after.
    RunResult first = Run("", toMenu + "dump-screen\ntap ButtonSetting\nwait 0.7\ntap ButtonMusic\ntap ButtonSound\n"
                                       "dump-screen\n");
    ASSERT_EQ(first.code, 0) << first.out;
    auto screens = Screens(first.out);
    ASSERT_EQ(screens.size(), 2u) << first.out;
    // The match covers neighbouring keys in one piece, so it also needs the popup list to be empty
    // and the keys to keep this order.
    EXPECT_NE(screens[0].find(R"("music":true,"popups":[],"sound":true)"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find(R"("music":false,"popups":[],"sound":false)"), std::string::npos) << screens[1];

    // No app-open ad over the second launch's loading screen.
    const std::string services = dir_.Write("services.json", R"({"network2": {"appOpen": {"fill": false}}})");
    RunResult second = Run("--services " + services, toMenu + "dump-screen\n");
    ASSERT_EQ(second.code, 0) << second.out;
    screens = Screens(second.out);
    ASSERT_EQ(screens.size(), 1u) << second.out;
    EXPECT_NE(screens[0].find(R"("music":false,"popups":[],"sound":false)"), std::string::npos) << screens[0];
}

TEST_F(ScreensBinaryTest, MaxSecondsRaisesTheRunsCap) {
    const RunResult shortRun = Run("", "wait 700\n");
    EXPECT_EQ(shortRun.code, 0);
    // This looks for frame 36001, the first past the cap: at 60 frames a second, 36001 / 60 =
    // 600.017. Hitting the cap still exits with code 0.
    EXPECT_EQ(shortRun.out.find("36001 600.017"), std::string::npos) << "stops at 600 s by default";
    // The cap sits half a second above the wait, which leaves room for the dump to run.
    const RunResult longRun = Run("--max-seconds 700.5", "wait 700\ndump-screen\n");
    EXPECT_EQ(longRun.code, 0) << longRun.out;
    EXPECT_EQ(Screens(longRun.out).size(), 1u) << "the script ran past 600 s";
    // Zero, a negative number, a word and a huge number must all end in exit code 2 with the same
    // message.
    for (const char* bad : {"0", "-5", "abc", "1e10"}) {
        const RunResult r = Run(std::string("--max-seconds ") + bad, "wait 0.1\n");
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("--max-seconds needs seconds"), std::string::npos) << r.out;
    }
}

}  // namespace
