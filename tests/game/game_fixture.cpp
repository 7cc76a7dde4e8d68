/*
 * Builds level files from short descriptions and runs the game on them in a temporary assets
 * folder. A test writes its levels, starts the game on one, then steps frames and inspects live
 * objects through the accessors. The resource root is global state, so set-up points it at the
 * folder before a session is made, and tear-down undoes the steps in reverse. The accessors read
 * the running game, so their results hold only while that session and level last.
 */
#include "tests/game/game_fixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/assets/resources.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "ui/view_controller.h"

namespace game_test {

using nlohmann::json;

LevelDef StandardLevel(int number) {
    LevelDef spec;
    spec.number = number;
    // The names of the two held nodes match the default leftStart and rightStart of LevelDef.
    spec.nodes = {{"N0", {-1, 0}, true}, {"N1", {1, 0}, true}, {"N2", {-1, 2}}};
    return spec;
}

std::string LevelJson(const LevelDef& spec) {
    const std::string name = "Level" + std::to_string(spec.number);
    json nodes = json::array(), children = json::array(), lines = json::array();
    children.push_back({{"prefab", "Prefabs/Character"},
                        {"name", "Character"},
                        {"position", {0, 0}},
                        {"overrides",
                         {{"LeftHand/HandController.currentNode", spec.leftStart},
                          {"RightHand/HandController.currentNode", spec.rightStart}}}});
    for (const NodeDef& n : spec.nodes) {
        // The same name goes into the node list and onto the child object, which is how the
        // level's list refers to it.
        nodes.push_back(n.name);
        children.push_back({{"prefab", "Prefabs/GrabNode"},
                            {"name", n.name},
                            {"position", {n.position.x, n.position.y}},
                            {"overrides", {{"Node.hasHand", n.held}, {"Node.nodeType", n.finish ? "Finish" : "Normal"}}}});
    }
    children.push_back({{"prefab", "Prefabs/WinBox"}, {"name", "WinBox"}, {"position", {spec.winBox.x, spec.winBox.y}}});
    for (size_t i = 0; i < spec.hintLines.size(); ++i) {
        const std::string line = "Hint" + std::to_string(i);
        json points = json::array();
        for (engine::Vec2 p : spec.hintLines[i]) points.push_back({p.x, p.y});
        lines.push_back(line);
        children.push_back({{"prefab", "Prefabs/HintLine"}, {"name", line}, {"overrides", {{"LineRenderer.positions", points}}}});
    }
    children.push_back({{"prefab", "Prefabs/HandIcon"}, {"name", "HandIcon"}});
    // Text that is not valid JSON makes parse throw, so a mistyped extra fails the test at once.
    for (const json& extra : json::parse(spec.extraChildren)) children.push_back(extra);
    for (const std::string& path : spec.extraNodes) nodes.push_back(path);
    json level = {{"type", "Level"},
                  {"title", "Test " + name},
                  {"playerController", "Character"},
                  {"listNodes", nodes},
                  {"listLineHint", lines},
                  {"handTutorial", "HandIcon"},
                  {"playEndingWhenDropLose", spec.playEndingWhenDropLose}};
    // Merged last, so a key given by the test replaces the whole value built above: a listNodes
    // here would supersede the list, not extend it.
    level.update(json::parse(spec.levelFields));
    // The explicit array call keeps the single component inside a list, which plain braces would
    // not make clear.
    return json{{"name", name}, {"components", json::array({level})}, {"children", children}}.dump(1);
}

void GameFixture::SetUp() {
    tempDir_ = std::make_unique<testsupport::TempDir>();
    root_ = tempDir_->path();
    std::filesystem::create_directories(root_ / "Levels");
    // Prefabs, the data they name and the screens' font; levels are written by each test.
    for (const char* folder : {"Prefabs", "Skeletons", "Fonts"}) {
        // Working on copies lets a test overwrite a prefab without changing the source tree.
        std::filesystem::copy(std::filesystem::path(HANDHOLD_SOURCE_DIR) / "assets" / folder, root_ / folder,
                              std::filesystem::copy_options::recursive);
    }
    engine::Resources::SetRoot(root_);
    Launch();
}

void GameFixture::Launch() {
    // Assigning the new session alone would construct it while the old one was still alive.
    session_.reset();  // one session at a time
    app::GameSessionDef def;
    def.renderer = Draws();
    def.scene.limitLengthTwoHands = kLimit;
    def.scene.loadSounds = false;
    // Called after the defaults are set, so a derived fixture can override them. The virtual call
    // reaches it because launching happens in SetUp, not in a constructor.
    Configure(def);
    session_ = std::make_unique<app::GameSession>(std::move(def));
}

void GameFixture::TearDown() {
    // The session ends while its assets folder and the resource root are still in place.
    session_.reset();
    engine::Resources::SetRoot({});
    tempDir_.reset();
}

void GameFixture::Write(const std::string& relative, const std::string& text) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache is cleared. Clearing it lets a rewritten file be read anew.
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCache();
}

void GameFixture::OpenGameplay(int levelNumber) { session_->OpenGameplay(levelNumber); }

bool GameFixture::StartGame(int levelNumber) {
    OpenGameplay(levelNumber);
    return ExpectLevelLoaded(levelNumber);
}

bool GameFixture::ExpectLevelLoaded(int levelNumber) {
    if (level()) return true;
    std::string errors;
    for (const std::string& e : Errors()) errors += "\n  " + e;
    // This records a failure but does not stop the test, so callers wrap the returned false in
    // ASSERT_TRUE.
    ADD_FAILURE() << "level " << levelNumber << " did not load:" << errors;
    return false;
}


GameController& GameFixture::controller() const { return *GameController::Instance; }
GameManager& GameFixture::manager() const { return *GameManager::Instance(); }
// Null when no level is loaded; the hand and node lookups below dereference it and need a loaded
// level.
Level* GameFixture::level() const { return controller().GetCurrentLevel(); }
HandController* GameFixture::LeftHand() const { return level()->GetPlayerController()->GetLeftHandController(); }
HandController* GameFixture::RightHand() const { return level()->GetPlayerController()->GetRightHandController(); }

Node* GameFixture::NodeNamed(const std::string& name) const {
    for (const auto& h : level()->listNodes) {
        // Empty entries in the list are skipped, and the first match in list order wins.
        if (h && h->object().name() == name) return h.Get();
    }
    return nullptr;
}

}  // namespace game_test
