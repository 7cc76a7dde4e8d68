// The progress a win saves survives the process being killed the moment the save is reported.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/binary_run.h"

namespace {

/// The level-1 solution with its ending `quit` replaced by a long wait, so the game is still running
/// when it is killed.
std::string WinThenKeepRunning() {
    std::ifstream in(std::string(HANDHOLD_SOURCE_DIR) + "/tests/scripts/level1_win.txt");
    std::string script, line;
    while (std::getline(in, line)) {
        if (line != "quit") script += line + "\n";
    }
    return script + "wait 300\n";
}

TEST(ProgressDurability, AKillRightAfterTheSaveKeepsTheNextLevelUnlocked) {
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const std::string script = dir.Write("win.txt", WinThenKeepRunning());
    testsupport::LiveGame game({"--headless", "--data-dir", data, "--trace", "prefs", "--script", script});
    ASSERT_TRUE(game.ReadUntil("prefs set KRV_HIGHEST_LEVEL=2")) << game.output();
    const int status = game.Kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before the kill";

    const testsupport::RunResult prefs = testsupport::RunGame("--data-dir " + data + " --print-prefs");
    EXPECT_NE(prefs.out.find("KRV_HIGHEST_LEVEL=2\n"), std::string::npos) << prefs.out;

    const std::string reopen = dir.Write("reopen.txt", "wait-log Level 2 loaded 20\nquit\n");
    // No app-open ad on this second launch: the loading screen hands over by itself.
    const std::string noAppOpen = dir.Write("services.json", R"({"network2": {"appOpen": {"fill": false}}})");
    const testsupport::RunResult next =
        testsupport::RunGame("--headless --data-dir " + data + " --services " + noAppOpen + " --script " + reopen);
    EXPECT_EQ(next.code, 0) << next.out;
    EXPECT_EQ(next.out.find("Level 1 loaded"), std::string::npos) << next.out;
}

}  // namespace
