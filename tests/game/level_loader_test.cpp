/*
 * Checks which level files the loader accepts and what it reports about the ones it refuses.
 * Broken levels are made by editing the JSON of a valid level 9, writing it to disk and loading it
 * through the controller's own loader. A refusal has to give a null level, one error line that
 * names the file, object and field, and a closing line with the level number. A further test opens
 * a level that has no file and shows that the game runs on without a level until a good one is
 * loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "tests/game/game_fixture.h"

namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::StartsWith;

class LevelLoaderTest : public game_test::GameFixture {
protected:
    /// The standard level 9 as JSON, changed by `edit`.
    json Level9(const std::function<void(json&)>& edit) {
        // The JSON is built afresh on each call, so an edit made for one case cannot leak into the
        // next.
        json level = json::parse(game_test::LevelJson(game_test::StandardLevel(9)));
        edit(level);
        return level;
    }
    // The result refers into the given JSON, so assigning through it changes the level itself. It
    // relies on the Level component being first in the root's list.
    static json& LevelComponent(json& level) { return level["components"][0]; }
    // Finds a child by name and returns a reference into the level. An unknown name throws, so a
    // mistyped case stops the test and does not go on with an unedited level. Adding to or erasing
    // from the children may invalidate the reference.
    static json& Child(json& level, const std::string& name) {
        for (json& c : level["children"]) {
            if (c["name"] == name) return c;
        }
        throw std::runtime_error("no child " + name);
    }
    Level* Load(int number) { return controller()._loadLevel->Load(number); }
};

TEST(LevelPath, IsLevelsSlashLevelAndThePlainNumber) {
    EXPECT_EQ(LoadLevel::LevelResourcePath(1), "Levels/Level1");
    EXPECT_EQ(LoadLevel::LevelResourcePath(12), "Levels/Level12");
    EXPECT_EQ(LoadLevel::LevelResourcePath(50), "Levels/Level50");
}

// Each case makes one edit and gives the start of the error it must cause. Errors about the JSON
// itself name a path such as components[0].titel, while checks on the built objects name the
// component type and field, such as Level.playerController. Matching is by prefix, so a message
// may say more after the listed text.
TEST_F(LevelLoaderTest, BadLevelsAreRefusedWithOneLineNamingFileObjectAndField) {
    struct Case {
        std::function<void(json&)> edit;
        std::string error;  // after "Levels/Level9.json: "
    } cases[] = {
        {[](json& l) { LevelComponent(l)["titel"] = "x"; }, "Level9: components[0].titel: unknown field"},
        {[](json& l) { LevelComponent(l)["title"] = 5; }, "Level9: components[0].title: expected"},
        {[](json& l) { LevelComponent(l)["playerController"] = "Nobody"; },
         R"(Level9: components[0].playerController: no object at "Nobody" under Level9)"},
        {[](json& l) { LevelComponent(l).erase("playerController"); }, "Level9: Level.playerController: required, not set"},
        {[](json& l) { LevelComponent(l)["listNodes"] = json::array(); },
         "Level9: Level.listNodes: required, lists no grab node"},
        {[](json& l) { Child(l, "Character")["overrides"]["LeftHand/HandController.currentNode"] = ""; },
         "Level9/Character/LeftHand: HandController.currentNode: a hand needs its starting grab node"},
        {[](json& l) { Child(l, "N1")["overrides"]["Node.hasHand"] = false; },
         "Level9/Character/RightHand: HandController.currentNode: starting node Level9/N1 must be stored as held "
         "(Node.hasHand true)"},
        {[](json& l) { LevelComponent(l)["listNodes"] = {"N1", "N2"}; },
         "Level9/Character/LeftHand: HandController.currentNode: starting node Level9/N0 is not listed in "
         "Level.listNodes"},
        {[](json& l) {
             // remove_if only moves the kept children to the front; the erase then cuts off the
             // leftover tail.
             auto& children = l["children"];
             children.erase(std::remove_if(children.begin(), children.end(),
                                           [](const json& c) { return c["name"] == "WinBox"; }),
                            children.end());
         },
         "Level9: CheckWin: the level has no win box (an object with CheckWin and a trigger collider)"},
        {[](json& l) {
             // The hint line has the single point (0, 0), one fewer than the minimum. It must also
             // be entered in listLineHint, since the expected error is reported for that list's
             // entry 0.
             l["children"].push_back({{"prefab", "Prefabs/HintLine"},
                                      {"name", "Hint0"},
                                      {"overrides", {{"LineRenderer.positions", {{0, 0}}}}}});
             LevelComponent(l)["listLineHint"] = {"Hint0"};
         },
         "Level9: Level.listLineHint[0]: hint line Level9/Hint0 needs at least two points"},
        {[](json& l) { l["components"] = json::array(); }, "Level9: Level: the root object carries no Level component"},
        {[](json& l) {
             l["children"].push_back({{"prefab", "Prefabs/Backdrop"},
                                      {"name", "Backdrop"},
                                      {"overrides", {{"SceneryArt.art", "Backdrop/Mars"}}}});
         },
         R"(Level9/Backdrop: SceneryArt.art: no scenery picture named "Backdrop/Mars")"},
        {[](json& l) { Child(l, "N2")["overrides"]["Node.nodeType"] = "Goal"; },
         R"(Level9/N2: overrides.Node.nodeType: unknown member "Goal" (expected one of Normal, Finish))"},
    };
    OpenGameplay(2);  // no such level: the game stays without one
    for (const Case& c : cases) {
        // Without clearing, an error line left by an earlier case could satisfy the checks of this
        // one.
        log_.Clear();
        // The same file is rewritten for each case, so the test depends on every load reading the
        // current contents from disk.
        Write("Levels/Level9.json", Level9(c.edit).dump(1));
        EXPECT_EQ(Load(9), nullptr) << c.error;
        EXPECT_THAT(Errors(), Contains(StartsWith("Levels/Level9.json: " + c.error))) << c.error;
        EXPECT_THAT(Errors(), Contains("Level 9 could not be loaded (Levels/Level9)")) << c.error;
    }
    log_.Clear();
    // The unedited level must load, which shows that the refusals above come from the edits and
    // not from the base level. The text ".json: " marks the error lines that name a level file.
    Write("Levels/Level9.json", Level9([](json&) {}).dump(1));
    EXPECT_NE(Load(9), nullptr);
    EXPECT_THAT(Errors(), ::testing::Not(Contains(::testing::HasSubstr(".json: "))));
}

TEST_F(LevelLoaderTest, ALevelThatFailsToLoadLeavesTheGameWithoutALevelAndNoCrash) {
    WriteLevel(game_test::StandardLevel(2));
    OpenGameplay(4);  // Levels/Level4 does not exist
    EXPECT_THAT(Errors(), Contains(StartsWith("Resource \"Levels/Level4\": not found")));
    EXPECT_THAT(Errors(), Contains("No level is playable: level 4 failed to load"));
    EXPECT_EQ(level(), nullptr);
    EXPECT_FALSE(controller().isLoadLevelDone);
    // Touch input is sent with no level present: the frames must run through and the press must
    // not be handled.
    Down({0, 0});
    Frames(2);
    Up();
    Frames(2);
    EXPECT_EQ(Count("Handle Mouse Down"), 0);

    // The level number is set first because the reset loads whichever level is current. The level
    // is checked with no frame in between, so the load has to finish inside the call.
    manager().SetCurrentPlayerLevel(2);
    controller().OnResetLevel(false);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->GetTitle(), "Test Level2");
    EXPECT_TRUE(controller().isLoadLevelDone);
}

}  // namespace
