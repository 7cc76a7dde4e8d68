/*
 * Checks the JSON description of the level in play, both at its start and with a hand picked up.
 * The dump reports through its return value: an empty string means success, and other text says
 * why there is nothing to describe. The level is written with a finish node, a win box and two
 * hint lines, so that these parts of the output have known values to compare with.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/game_controller.h"
#include "game/level.h"
#include "game/level_dump.h"
#include "tests/game/game_fixture.h"

namespace {

using nlohmann::json;

class LevelDumpTest : public game_test::GameFixture {};

TEST_F(LevelDumpTest, DescribesTheLoadedLevelAsTheGameSeesIt) {
    json out;
    game_test::LevelDef spec = game_test::StandardLevel(2);
    spec.nodes[2].finish = true;
    spec.winBox = {2, -6};
    spec.hintLines = {{{-1, 0}, {-1, 2}}, {{1, 0}, {0.5f, 1}, {2, 2}}};
    WriteLevel(spec);
    Frames(1);
    EXPECT_EQ(DumpCurrentLevel(out), "no level loaded");
    ASSERT_TRUE(StartGame(2));
    ASSERT_EQ(DumpCurrentLevel(out), "");

    EXPECT_EQ(out["level"], 2);
    EXPECT_EQ(out["title"], "Test Level2");
    EXPECT_FLOAT_EQ(out["limitArmLength"].get<float>(), kLimit);
    EXPECT_FLOAT_EQ(out["focusDistance"].get<float>(), 1.0f);
    EXPECT_FLOAT_EQ(out["deltaFocusLimit"].get<float>(), 0.2f);
    EXPECT_EQ(out["isDropping"], false);
    EXPECT_EQ(out["isCheckingEnd"], false);
    ASSERT_EQ(out["nodes"].size(), 3u);
    // The whole object is compared, so a key added to or dropped from a node's entry fails here
    // too.
    EXPECT_EQ(out["nodes"][0], (json{{"index", 0}, {"name", "N0"}, {"x", -1.0f}, {"y", 0.0f}, {"type", "Normal"},
                                     {"hasHand", true}, {"focus", false}}));
    EXPECT_EQ(out["nodes"][2]["type"], "Finish");
    EXPECT_EQ(out["nodes"][2]["hasHand"], false);
    EXPECT_EQ(out["hands"]["left"], (json{{"x", -1.0f}, {"y", 0.0f}, {"node", 0}}));
    EXPECT_EQ(out["hands"]["right"]["node"], 1);
    // The win box prefab's trigger is the crate's inside: 2.4 × 1.15, its centre 0.12 above the object.
    ASSERT_EQ(out["winBoxes"].size(), 1u);
    const json& box = out["winBoxes"][0];
    // The box was placed at (2, -6), so its trigger's centre is expected at y = -6 + 0.12 = -5.88.
    EXPECT_NEAR(box["x"].get<float>(), 2.0f, 1e-5f);
    EXPECT_NEAR(box["y"].get<float>(), -5.88f, 1e-5f);
    EXPECT_NEAR(box["w"].get<float>(), 2.4f, 1e-5f);
    EXPECT_NEAR(box["h"].get<float>(), 1.15f, 1e-5f);
    // An empty list must be written as an empty array: a missing key would read as null, which
    // does not equal one.
    for (const char* list : {"traps", "items", "features", "platforms"}) EXPECT_EQ(out[list], json::array()) << list;
    EXPECT_EQ(out["hints"], (json{{{-1.0f, 0.0f}, {-1.0f, 2.0f}}, {{1.0f, 0.0f}, {0.5f, 1.0f}, {2.0f, 2.0f}}}))
        << "each hint line's points in order";

    Down({-1, 0});
    Frames(1);
    // The second dump goes into the same object, so `box`, which refers into it, must not be read
    // after this call.
    ASSERT_EQ(DumpCurrentLevel(out), "");
    EXPECT_EQ(out["nodes"][0]["focus"], true) << "the picked hand's own node is the drop target";
    EXPECT_EQ(out["nodes"][0]["hasHand"], false);
}

}  // namespace
