// Runs the real game binary headless and checks its output and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/binary_run.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RunResult;

// Each test has a temporary folder of its own. Scripts are written straight into it and the game's
// data goes to its "data" subfolder, so several runs within one test share one store.
class BinaryTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) { return dir_.Write(name, text); }
    RunResult Run(const std::string& args) {
        return testsupport::RunGame("--data-dir " + (dir_.path() / "data").string() + " " + args);
    }
    testsupport::TempDir dir_;
};

TEST_F(BinaryTest, WaitAndWaitLogTimeline) {
    // The two waits add up to 0.5 + 0.25 = 0.75 seconds, which at 60 frames a second is frame 45,
    // the two numbers that open the expected line. A wait-log that times out ends the run with
    // code 3.
    const auto r = Run("--headless --script " + Write("s.txt", "wait 0.5\nwait-log never 0.25\n"));
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.out.find("45 0.750 E Script line 2: wait-log timed out after 0.25 s: wait-log never 0.25"),
              std::string::npos)
        << r.out;
}

TEST_F(BinaryTest, ExitCodes) {
    const struct {
        const char* args;
        const char* script;
        int code;
        const char* expect;
    } cases[] = {
        {"--headless --script", "wait 0.1\nquit\nwait-log never\n", 0, ""},
        {"--headless --script", "wait 1\nfly\n", 2, "line 2: unknown command 'fly': fly"},
        {"--headless --script", "wait 0.1\ntap NoSuchButton\n", 2, "Script line 2: "},
        {"--headless --trace bogus --script", "wait 0\n", 2, "unknown --trace channel"},
        {"--headless --frobnicate --script", "wait 0\n", 2, "unknown argument '--frobnicate'"},
        // Scripts that cannot be read, named by their own path rather than a written file.
        {"--headless --script /dev/zero", "", 2, "longer than 1048576 bytes"},
        {"--headless --script .", "", 2, "cannot read script file '.': Is a directory"},
        {"--headless --script no-such-file", "", 2, "'no-such-file': No such file or directory"},
    };
    for (const auto& c : cases) {
        const std::string args = c.args;
        // Arguments that end in --script get the path of a script written from the row; the others
        // already name their path, and the row's script text is not used.
        const auto r = Run(args.ends_with("--script") ? args + " " + Write("s.txt", c.script) : args);
        EXPECT_EQ(r.code, c.code) << c.args << r.out;
        // An empty expected text is found at position 0, so the first row tests the exit code
        // alone: 0 shows that quit ended the run before the wait-log, which would have given 3.
        EXPECT_NE(r.out.find(c.expect), std::string::npos) << c.script << r.out;
    }
}

TEST_F(BinaryTest, SameScriptGivesIdenticalOutput) {
    const std::string s = Write("s.txt", "wait 0.2\nfocus lost\nwait 0.1\nfocus gained\nwait-log never 0.1\n");
    const auto a = Run("--headless --script " + s);
    const auto b = Run("--headless --script " + s);
    // Code 3 shows that both outputs being compared reach the last line's timeout.
    EXPECT_EQ(a.code, 3);
    EXPECT_EQ(a.out, b.out);
}

TEST_F(BinaryTest, ReplayingALevelGivesIdenticalOutput) {
    // A fall, a reload and the audio trace: physics, routines and sound all have to repeat exactly.
    const std::string script = std::string(HANDHOLD_SOURCE_DIR) + "/tests/scripts/level1_fall.txt";
    const auto a = Run("--headless --trace audio --script " + script);
    // Both runs have to start without stored progress; otherwise the second would open on what the
    // first one saved.
    fs::remove_all(dir_.path() / "data");
    const auto b = Run("--headless --trace audio --script " + script);
    EXPECT_EQ(a.code, 0) << a.out;
    // Makes sure that the loss really happened, since two runs that both missed it would also be
    // equal.
    EXPECT_NE(a.out.find("On End Game Thua"), std::string::npos);
    EXPECT_EQ(a.out, b.out);
}

TEST_F(BinaryTest, PrintPrefsOnEmptyStore) {
    // Nothing has created the data folder yet, and that counts as an empty store, not as an error.
    const auto r = Run("--print-prefs");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
}

}  // namespace
