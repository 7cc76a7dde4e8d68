// `--level N`: the run starts on level N past the loading screen, and nothing it does changes the
// stored progress, not the start, not a win, not the way on to the next level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/prefs_store.h"
#include "game/key_config.h"
#include "tests/support/binary_run.h"

namespace {

// A file that can't be opened gives an empty string rather than an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data folder lasts for one test, so a test can seed it, run the game on it and then print
// what is stored there.
class StartLevelBinaryTest : public ::testing::Test {
protected:
    std::string data() const { return (dir_.path() / "data").string(); }
    testsupport::RunResult Run(const std::string& args) {
        return testsupport::RunGame("--headless --data-dir " + data() + " " + args);
    }
    testsupport::TempDir dir_;
};

TEST_F(StartLevelBinaryTest, WinOnAChosenLevelStoresNoProgress) {
    // From a fresh store a win of level 1 would store level 2 unlocked and level 1 passed.
    std::string script = ReadFile(std::string(HANDHOLD_SOURCE_DIR) + "/tests/scripts/level1_win.txt");
    // The recorded script goes on to wait for a stored-progress line, which this run must not log,
    // so it is cut there. The new ending waits out the win, goes to level 2 and quits, so the step
    // to the next level is covered as well.
    script = script.substr(0, script.find("wait-log prefs set")) + "wait 3\ntap ButtonNext\nwait-log Level 2 loaded 5\nquit\n";
    const auto r = Run("--trace prefs --level 1 --script " + dir_.Write("s.txt", script));
    EXPECT_EQ(r.code, 0) << r.out;
    // Reads as frame 2 at 2 / 60 = 0.033 s.
    EXPECT_NE(r.out.find("2 0.033 I Level 1 loaded"), std::string::npos) << "gameplay in the second frame\n" << r.out;
    EXPECT_NE(r.out.find("On End Game Thang"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Progress not stored: this run started on a chosen level"), std::string::npos) << r.out;
    // The prefs trace is switched on for this run so that a write of either key would show up in
    // its output.
    EXPECT_EQ(r.out.find("prefs set KRV_HIGHEST_LEVEL"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("prefs set KRV_MAX_LEVEL_PASS"), std::string::npos) << r.out;
    // A separate process reads the folder after the run has ended, so this checks what was really
    // stored and not just what was logged.
    const auto prefs = testsupport::RunGame("--print-prefs --data-dir " + data());
    EXPECT_EQ(prefs.out.find("KRV_HIGHEST_LEVEL"), std::string::npos) << prefs.out;
    EXPECT_EQ(prefs.out.find("KRV_MAX_LEVEL_PASS"), std::string::npos) << prefs.out;
}

TEST_F(StartLevelBinaryTest, StartsPastTheStoredProgressAndLeavesIt) {
    // Seeds the store before the game starts, in the folder that the game will open. Level 3 is
    // then beyond the stored level 1.
    engine::PrefsStore::Open(data())->SetInt(KeyConfig::KEY_HIGHEST_LEVEL, 1);
    const auto r = Run("--level 3 --script " + dir_.Write("s.txt", "wait 0.5\ndump-screen\ntap ButtonBack\nwait 0.5\n"));
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("Level 3 loaded"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"view\":\"GamePlay\""), std::string::npos) << r.out;
    // The stored value must still be 1 after playing level 3 and leaving it with the back button.
    EXPECT_NE(testsupport::RunGame("--print-prefs --data-dir " + data()).out.find("KRV_HIGHEST_LEVEL=1"),
              std::string::npos);
}

TEST_F(StartLevelBinaryTest, BadLevelNumbersAreRefused) {
    // `expect` is only a part of the output. The last case stops before the number of levels, so
    // shipping more levels doesn't break it.
    const struct {
        const char* value;
        const char* expect;
    } cases[] = {
        {"0", "--level needs a level number of 1 or more, got '0'"},
        {"-2", "got '-2'"},
        {"3x", "got '3x'"},
        {"", "--level needs a level number"},
        {"100000", "--level 100000: this build ships levels 1 to "},
    };
    for (const auto& c : cases) {
        // The quotes keep the empty value as an argument of its own; without them --level would
        // take the next option as its value.
        const auto r = Run(std::string("--level '") + c.value + "' --script " + dir_.Write("s.txt", "quit\n"));
        // A number with trailing letters, such as 3x, is refused and not read as 3.
        EXPECT_EQ(r.code, 2) << c.value << r.out;
        EXPECT_NE(r.out.find(c.expect), std::string::npos) << c.value << r.out;
    }
}

}  // namespace
