// Every shipped level's hint, played in the real game as a finger would: each hint line becomes a
// drag from its first point through the others to its last, released there, and the level must be
// won. A line with a HintWait first waits that long (a platform's node has to come round).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/prefs_store.h"
#include "engine/register_engine_components.h"
#include "engine/render/line_renderer.h"
#include "game/hint_wait.h"
#include "game/key_config.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "game/register_game_components.h"
#include "tests/support/binary_run.h"

namespace {

struct HintStep {
    float wait = 0;
    std::vector<engine::Vec2> points;
};

/// The level's hint lines in order, read through the game's own loader.
std::vector<HintStep> HintSteps(int n) {
    engine::Log::SetStdout(false);
    engine::Resources::SetRoot({});  // the shipped assets
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    engine::Runtime runtime;
    LoadLevel* loader = runtime.scene().CreateObject("Loader")->AddComponent<LoadLevel>();
    std::vector<HintStep> steps;
    if (const Level* level = loader->Load(n)) {
        for (const auto& h : level->listLineHint) {
            const engine::LineRenderer* line = h.Get();
            if (!line) continue;
            HintStep step;
            if (const auto* wait = line->object().GetComponent<HintWait>()) step.wait = wait->seconds;
            for (int i = 0; i < line->positionCount(); ++i) step.points.push_back(line->GetPosition(i).xy());
            steps.push_back(step);
        }
    }
    engine::Log::SetStdout(true);
    return steps;
}

/// The finger's drags along the hint lines of level `n`, from its load to its end.
std::string ReplayMoves(int n, const std::vector<HintStep>& steps) {
    std::ostringstream s;
    s << "wait-log Level " << n << " loaded 20\n";
    for (const HintStep& step : steps) {
        if (step.wait > 0) s << "wait " << step.wait << "\n";
        s << "down " << step.points.front().x << " " << step.points.front().y << "\n";
        for (size_t i = 1; i < step.points.size(); ++i) {
            // The hand trails the finger; a short hold at each bend lets it pass through the point.
            if (i > 1) s << "wait 0.15\n";
            s << "move " << step.points[i].x << " " << step.points[i].y << " 0.3\n";
        }
        s << "wait 0.3\nup\nwait 0.4\n";
    }
    return s.str();
}

std::string ReplayScript(int n, const std::vector<HintStep>& steps) {
    return ReplayMoves(n, steps) + "wait-log On End Game 10\nquit\n";
}

/// The levels a player can reach: those shipped from level 1 on without a gap. The game opens on the
/// stored level only within them, so a level past a gap in the numbers cannot be replayed here yet
/// (the level tools still check and solve it).
std::vector<int> CampaignLevels() {
    std::vector<int> found;
    for (int n = 1; n <= 50; ++n) {
        if (!std::filesystem::exists(engine::Resources::Root() / (LoadLevel::LevelResourcePath(n) + ".json"))) break;
        found.push_back(n);
    }
    return found;
}

class HintReplay : public ::testing::TestWithParam<int> {};

TEST_P(HintReplay, WinsTheLevel) {
    const int n = GetParam();
    const std::vector<HintStep> steps = HintSteps(n);
    ASSERT_FALSE(steps.empty()) << "level " << n << " has no hint";
    testsupport::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    engine::Log::SetStdout(false);
    engine::PrefsStore::Open(data)->SetInt(KeyConfig::KEY_HIGHEST_LEVEL, n);
    engine::Log::SetStdout(true);
    const std::string script = ReplayScript(n, steps);
    const testsupport::RunResult run =
        testsupport::RunGame("--headless --data-dir " + data + " --script " + dir.Write("replay.txt", script));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find("On End Game Thang"), std::string::npos) << script << run.out;
    EXPECT_EQ(run.out.find(" E "), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, HintReplay, ::testing::ValuesIn(CampaignLevels()),
                         [](const ::testing::TestParamInfo<int>& param) { return "Level" + std::to_string(param.param); });

// A player's whole campaign in one run from a fresh data folder: each level won by its hint, then
// Next, until the last; the store then holds the last level unlocked and passed.
TEST(CampaignReplay, PlaysEveryLevelFromAFreshDataFolder) {
    const std::vector<int> levels = CampaignLevels();
    ASSERT_FALSE(levels.empty());
    std::string script;
    for (int n : levels) {
        const std::vector<HintStep> steps = HintSteps(n);
        ASSERT_FALSE(steps.empty()) << "level " << n << " has no hint";
        script += ReplayMoves(n, steps) + "wait-log On End Game Thang 10\nwait 3\n";
        if (n != levels.back()) script += "tap ButtonNext\n";
    }
    script += "quit\n";
    testsupport::TempDir dir;
    // The shipped services without what would stand between a win and Next: no interstitial fill
    // and no rating prompt (each has its own tests).
    nlohmann::json services =
        nlohmann::json::parse(std::ifstream(std::string(HANDHOLD_SOURCE_DIR) + "/assets/Services/services.json"));
    services["mediation"]["interstitial"]["fill"] = false;
    services["remoteConfig"]["values"]["rating_popup"] = false;
    const std::string data = (dir.path() / "data").string();
    const testsupport::RunResult run = testsupport::RunGame(
        "--headless --max-seconds 100000 --data-dir " + data + " --services " + dir.Write("services.json", services.dump()) +
        " --script " + dir.Write("campaign.txt", script));
    EXPECT_EQ(run.code, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    EXPECT_EQ(run.out.find(" E "), std::string::npos) << run.out;
    const std::string last = std::to_string(levels.back());
    const testsupport::RunResult prefs = testsupport::RunGame("--print-prefs --data-dir " + data);
    EXPECT_NE(prefs.out.find("KRV_HIGHEST_LEVEL=" + last + "\n"), std::string::npos) << prefs.out;
    EXPECT_NE(prefs.out.find("KRV_MAX_LEVEL_PASS=" + last + "\n"), std::string::npos) << prefs.out;
}

}  // namespace
