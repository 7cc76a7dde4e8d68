// Every shipped level's hint, played in the real game as a finger would: each hint line becomes a
// drag from its first point through the others to its last, released there, and the level must be
// won. A line with a HintWait first waits that long (a platform's node has to come round).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "game/key_config.h"
#include "tests/support/binary_run.h"
#include "tools/level_tools/hint_replay.h"

namespace {

/// The levels a player can reach: those shipped from level 1 on without a gap. The game opens on the
/// stored level only within them, so a level past a gap in the numbers cannot be replayed here yet
/// (the level tools still check and solve it).
std::vector<int> CampaignLevels() {
    std::vector<int> found;
    for (int n = 1; n <= CountShippedLevels(); ++n) found.push_back(n);
    return found;
}

class HintReplay : public ::testing::TestWithParam<int> {};

TEST_P(HintReplay, WinsTheLevel) {
    const int n = GetParam();
    const std::vector<HintStep> steps = LoadHintSteps(n);
    ASSERT_FALSE(steps.empty()) << "level " << n << " has no hint";
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    engine::Log::SetStdout(false);
    engine::PrefsStore::Open(data)->SetInt(KeyConfig::KEY_HIGHEST_LEVEL, n);
    engine::Log::SetStdout(true);
    const std::string script = LevelReplayScript(n, steps);
    const testsupport::RunResult run =
        testsupport::RunGame("--headless --data-dir " + data + " --script " + dir.Write("replay.txt", script));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("On End Game Thang"), std::string::npos) << script << run.out;
    EXPECT_EQ(run.out.find(" E "), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, HintReplay, ::testing::ValuesIn(CampaignLevels()),
                         [](const ::testing::TestParamInfo<int>& param) { return "Level" + std::to_string(param.param); });

// A player's whole campaign in one run from a fresh data folder, the script the level tools write: each
// level won by its hint, the rating prompt closed after the wins that open it, then Next, until the
// last; the store then holds the last level unlocked and passed.
TEST(CampaignReplay, PlaysEveryLevelFromAFreshDataFolder) {
    CampaignScriptDef def;
    def.levels = CampaignLevels();
    std::string error;
    const std::string script = CampaignScript(def, error);
    const std::string services = CampaignServices(error);
    ASSERT_EQ(error, "");
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const testsupport::RunResult run = testsupport::RunGame(
        "--headless --max-seconds 100000 --data-dir " + data + " --services " + dir.Write("services.json", services) +
        " --script " + dir.Write("campaign.txt", script));
    EXPECT_EQ(run.code, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_EQ(run.out.find(" E "), std::string::npos) << run.out;
    size_t prompts = 0;
    for (size_t at = run.out.find("Show rate popup"); at != std::string::npos; at = run.out.find("Show rate popup", at + 1)) {
        ++prompts;
    }
    const auto listed = std::count_if(def.levels.begin(), def.levels.end(), [&](int n) {
        return std::find(def.ratingLevels.begin(), def.ratingLevels.end(), n) != def.ratingLevels.end();
    });
    EXPECT_EQ(prompts, static_cast<size_t>(listed)) << "the rating prompt opens after each listed level's win";
    const std::string last = std::to_string(def.levels.back());
    const testsupport::RunResult prefs = testsupport::RunGame("--print-prefs --data-dir " + data);
    EXPECT_NE(prefs.out.find("KRV_HIGHEST_LEVEL=" + last + "\n"), std::string::npos) << prefs.out;
    EXPECT_NE(prefs.out.find("KRV_MAX_LEVEL_PASS=" + last + "\n"), std::string::npos) << prefs.out;
}

}  // namespace
