// Rock columns in a running level: solid from the ground up to their top whatever their height, so
// what stands or falls on one is carried; and the data a column refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "game/rock_column.h"
#include "tests/game/game_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::StartsWith;

class RockColumnTest : public game_test::GameFixture {};

// Two columns of different heights, each with a loose block dropped from above it: each block
// comes to rest on its own column's top, not on the ground below.
TEST_F(RockColumnTest, ABlockDroppedOnAColumnRestsOnItsTop) {
    game_test::LevelDef def = game_test::StandardLevel();
    def.extraChildren = R"([
        {"prefab": "Prefabs/RockColumn", "name": "Tall", "position": [-3.5, -0.5]},
        {"prefab": "Prefabs/RockColumn", "name": "Short", "position": [3.5, -3.8]},
        {"name": "OnTall", "position": [-3.4, 2], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]},
        {"name": "OnShort", "position": [3.6, 2], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]}])";
    WriteLevel(def);
    ASSERT_TRUE(StartGame(def.number));
    Frames(180);
    const engine::Object& root = level()->object();
    for (const auto& [block, top] : {std::pair{"OnTall", -0.5f}, std::pair{"OnShort", -3.8f}}) {
        const engine::Object* o = root.FindChild(block);
        ASSERT_NE(o, nullptr) << block;
        EXPECT_NEAR(o->transform().position().y, top + 0.2f, 0.05f) << block;
    }
    EXPECT_NEAR(root.FindChild("Tall")->GetComponent<RockColumn>()->height(), 4.7f, 1e-4f);
}

TEST_F(RockColumnTest, AColumnThatCannotStandIsRefusedNamingTheField) {
    struct Case {
        std::string column;  // the column's object
        std::string error;   // after "Levels/Level2.json: Level2/Column: "
    } cases[] = {
        {R"({"prefab": "Prefabs/RockColumn", "name": "Column", "position": [0, -6]})",
         "RockColumn.groundY: the column's top (y -6) must be above its ground (y -5.2)"},
        {R"({"prefab": "Prefabs/RockColumn", "name": "Column", "position": [0, -2], "overrides": {"RockColumn.width": 0}})",
         "RockColumn.width: must be greater than 0"},
        {R"({"prefab": "Prefabs/RockColumn", "name": "Column", "position": [0, -2], "overrides": {"RockColumn.drum": "Rock/Marble"}})",
         R"(RockColumn.drum: no scenery picture named "Rock/Marble")"},
    };
    OpenGameplay(3);  // no such level: the game stays without one
    for (const Case& c : cases) {
        log_.Clear();
        game_test::LevelDef def = game_test::StandardLevel();
        def.extraChildren = "[" + c.column + "]";
        WriteLevel(def);
        EXPECT_EQ(controller()._loadLevel->Load(2), nullptr) << c.error;
        EXPECT_THAT(Errors(), Contains(StartsWith("Levels/Level2.json: Level2/Column: " + c.error))) << c.error;
    }
}

}  // namespace
