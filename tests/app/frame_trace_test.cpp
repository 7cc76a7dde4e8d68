// The frames trace through the game binary: a frame over the threshold gets a line of its phases.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/binary_run.h"

namespace {

// Runs one short script with the two extreme thresholds, 0 and 1e6 milliseconds, then with values
// the option must refuse.
TEST(FrameTrace, FramesOverTheThresholdTellWhereTheirTimeWent) {
    testsupport::TempDir dir;
    const std::string script = dir.Write("s.txt", "wait 0.5\nquit\n");
    const std::string common = "--headless --data-dir " + (dir.path() / "data").string() + " --script " + script;

    const testsupport::RunResult all = testsupport::RunGame(common + " --trace frames --slow-frame 0");
    ASSERT_EQ(all.code, 0) << all.out;
    std::istringstream lines(all.out);
    std::string line;
    int times = 0, phases = 0;
    while (std::getline(lines, line)) {
        // The time line comes for each frame whatever the threshold; the phases line is the one
        // that the threshold controls.
        if (line.find(" Frame time ") != std::string::npos) ++times;
        if (line.find(" Frame phases ") == std::string::npos) continue;
        ++phases;
        EXPECT_NE(line.find(" rest "), std::string::npos) << line;
        EXPECT_NE(line.find(" | main thread cpu "), std::string::npos) << line;
    }
    // Half a second at 60 frames a second gives 30 frames, the least that the wait alone must log.
    EXPECT_GE(times, 30);
    EXPECT_EQ(phases, times) << "threshold 0: every frame";

    // No frame takes 1e6 milliseconds, so the time lines stay and the phases lines go.
    const testsupport::RunResult none = testsupport::RunGame(common + " --trace frames --slow-frame 1e6");
    ASSERT_EQ(none.code, 0) << none.out;
    EXPECT_NE(none.out.find(" Frame time "), std::string::npos);
    EXPECT_EQ(none.out.find(" Frame phases "), std::string::npos);

    // A negative number, a word and a value too large: 1e6 was accepted above, 2e6 is not.
    for (const char* bad : {"-1", "abc", "2e6"}) {
        const testsupport::RunResult r = testsupport::RunGame(common + " --slow-frame " + bad);
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.out.find("--slow-frame needs milliseconds"), std::string::npos) << r.out;
    }
}

}  // namespace
