// The level tools over small levels written into a throw-away assets folder: the solver's routes,
// dead ends and overstretched moves under the game's focus rule, `check` passing on the loader's error
// lines, and the preview's route overlay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/raster_io.h"
#include "tests/game/game_fixture.h"
#include "tools/level_tools/level_tools_cli.h"
#include "tools/level_tools/route_solver.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using game_test::LevelDef;
using ::testing::HasSubstr;
using ::testing::Not;

// The result of one command run through LevelToolsTest::Run. The status starts at -1, apart from
// the 0, 1 and 2 the tests look for, so a result that was never filled in cannot pass for a
// finished run.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Gives a test an assets folder of its own. GoogleTest builds a new fixture object for each test,
// so levels written by one test are not seen by the next; within a test they stay until the same
// number is written again.
class LevelToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Levels folder has to exist before WriteText runs: an ofstream does not create
        // folders, and its failure to open would go unnoticed there.
        fs::create_directories(root_ / "Levels");
        for (const char* folder : {"Prefabs", "Skeletons", "Fonts"}) {
            // These are copies of the project's own folders, so the prefabs and skeletons the test
            // levels name resolve as they do in the game. Shipped levels are not copied, so a
            // command given no level number finds just the ones the test wrote. Changing a copied
            // prefab can therefore change the results here.
            fs::copy(fs::path(HANDHOLD_SOURCE_DIR) / "assets" / folder, root_ / folder, fs::copy_options::recursive);
        }
    }

    // Turns the spec into level JSON, merges the overrides into the character and writes the file
    // for spec.number. The merge replaces keys of the same name and keeps the rest. It relies on
    // LevelJson putting the character first among the children and giving it an overrides object.
    void WriteLevel(const LevelDef& spec, const nlohmann::json& characterOverrides = nlohmann::json::object()) {
        nlohmann::json level = nlohmann::json::parse(game_test::LevelJson(spec));
        level["children"][0]["overrides"].update(characterOverrides);
        WriteText(spec.number, level.dump(1));
    }
    // Writes the text as it stands, so a test can store JSON that a LevelDef cannot express, such
    // as a misspelt field. A second call with the same number replaces the file.
    void WriteText(int number, const std::string& text) {
        std::ofstream(root_ / "Levels" / ("Level" + std::to_string(number) + ".json"), std::ios::binary) << text;
    }

    // Calls the tool's entry point inside the test process, with the throw-away folder put in
    // front as the assets root. The arguments come by value, so the insertion does not touch the
    // caller's list, and fresh streams keep one run's output apart from another's.
    ToolRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--assets", root_.string()});
        std::ostringstream out, err;
        ToolRun run;
        run.status = RunLevelTools(args, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // Must stay declared before root_: members are initialised in declaration order, and root_
    // reads its path from here. Its destructor removes the folder with the levels, pictures and
    // scripts a test left in it.
    testsupport::TempDir dir_;
    const fs::path root_ = dir_.path();
};

/// A row of nodes along y = 0: the hands start on N0 (-1) and N1 (1); the finish nodes follow.
LevelDef Row(int number, std::vector<game_test::NodeDef> more) {
    LevelDef spec;
    spec.number = number;
    // The third value marks a node that is held at the start; the fourth, used by the callers' F
    // nodes, marks a finish node.
    spec.nodes = {{"N0", {-1, 0}, true}, {"N1", {1, 0}, true}};
    // Order matters to tests that edit the JSON by index: after the character at children[0] come
    // N0 at [1], N1 at [2] and the first added node at [3].
    spec.nodes.insert(spec.nodes.end(), more.begin(), more.end());
    return spec;
}

// Each move of the expected route lands 2 units from the other hand, well inside the reach of 3:
// N2 (3) is reached from N1 (1), N3 (5) from N2, F0 (7) from N3 and F1 (9) from F0.
TEST_F(LevelToolsTest, SolvePrintsTheShortestRouteHandOverHand) {
    // A far node that only the long way reaches, and a decoy finish pair out of reach of everything.
    WriteLevel(Row(7, {{"N2", {3, 0}},
                       {"N3", {5, 0}},
                       {"Far", {5, 3}},
                       {"F0", {7, 0}, false, true},
                       {"F1", {9, 0}, false, true},
                       {"Decoy", {1, 9}, false, true}}));
    const ToolRun run = Run({"solve", "7"});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("Levels/Level7.json: route in 4 moves"));
    const std::vector<std::string> moves = {"1. left N0 -> N2", "2. right N1 -> N3", "3. left N2 -> F0",
                                            "4. right N3 -> F1"};
    size_t at = 0;
    for (const std::string& move : moves) {
        // Starting from the last match is what checks the order: a move printed before its
        // predecessor is not found. Once one is missing, at is npos and the searches after it fail
        // too, so the first failure is the one to read.
        at = run.out.find(move, at);
        EXPECT_NE(at, std::string::npos) << move << " in order, in\n" << run.out;
    }
}

TEST_F(LevelToolsTest, SolveReportsNoRouteAndFails) {
    // The finish pair is 4.5 units past the last node: beyond the arm limit plus the focus slack.
    WriteLevel(Row(7, {{"N2", {3, 0}}, {"F0", {7.5f, 0}, false, true}, {"F1", {9, 0}, false, true}}));
    // Solvable in two moves: left N0 -> F0 with the right hand 2 away on N1, then right N1 -> F1
    // with the left hand 2 away on F0.
    WriteLevel(Row(8, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}}));
    const ToolRun run = Run({"solve", "7", "8"});
    // One level without a route makes the whole run fail, even though level 8 is solved.
    EXPECT_EQ(run.status, 1);
    // The newline right after the words pins the plain form of the message; a start that is too
    // wide adds a reason after a colon instead.
    EXPECT_THAT(run.out, HasSubstr("Levels/Level7.json: no route\n"));
    EXPECT_THAT(run.out, HasSubstr("Levels/Level8.json: route in 2 moves")) << "the next level is still solved";
}

TEST_F(LevelToolsTest, AMoveThatOverstretchesTheArmsIsNoMove) {
    // Right N1 -> F1 leaves the hands 3 apart: offered by the focus rule (within 3 + 0.2), and past the
    // second warning (0.95 × 3). A character that lets go beyond 0.95 × L cannot take it.
    struct Case {
        const char* name;
        nlohmann::json overrides;
        int status;
        std::vector<std::string> lines;
    };
    // Both cases play the same row. Left N0 -> F0 comes first, 2 from N1; then right N1 -> F1
    // spans 6 - 3 = 3.00. With the let-go at 1.2 × 3 = 3.60 that is a move with a warning, as 3.00
    // is past 2.85. With the let-go at 0.95 × 3 = 2.85 the same span is refused, and no other
    // order of moves reaches the finish pair.
    const std::vector<Case> cases = {
        {"default let-go at 1.2 L", nlohmann::json::object(), 0,
         {"route in 2 moves", "2. right N1 -> F1  (hands 3.00 apart)  warning: at or past 2.85"}},
        {"let-go at 0.95 L", {{"PlayerController.deltaLimitDrop", 0}}, 1,
         {"Levels/Level7.json: no route\n",
          "overstretch: right N1 -> F1 while the other hand holds F0: hands 3.00 apart, past 2.85"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases overwrite Level7.json, so the character's overrides are the one difference
        // between the two runs.
        WriteLevel(Row(7, {{"F0", {3, 0}, false, true}, {"F1", {6, 0}, false, true}}), c.overrides);
        const ToolRun run = Run({"solve", "7"});
        EXPECT_EQ(run.status, c.status) << run.out;
        for (const std::string& line : c.lines) EXPECT_THAT(run.out, HasSubstr(line));
    }
}

TEST_F(LevelToolsTest, SolveRefusesAStartPastTheLetGoDistance) {
    // Apart from the start, this row is solvable: F0 is 2 from N1 and F1 is 2 from F0. The refusal
    // can therefore come from the starting distance alone.
    LevelDef spec = Row(7, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}});
    spec.nodes[0].position = {-3, 0};  // 4 from N1, past 1.2 × 3
    WriteLevel(spec);
    const ToolRun run = Run({"solve", "7"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("no route: the hands start 4.00 apart, past 3.60"));
}

TEST(DropTargets, FollowTheGameFocusRule) {
    // The other hand holds node 0 at the origin; the moving hand's own node is node 1. L = 3, slack 0.2.
    struct Case {
        const char* name;
        std::vector<engine::Vec2> nodes;  ///< from node 2 on
        std::vector<int> targets;
    };
    // In the second case the two nodes are equally near at x = 3.075, which the arm limit of 3
    // keeps out of reach, so the nearer node wins everywhere. In the third, at (2.985, -0.30) on
    // the circle, the ring node is about 0.34 away and its rival about 0.40, so both are offered.
    const std::vector<Case> cases = {
        {"at L + slack exactly, and just past it", {{3.2f, 0}, {0, -3.21f}}, {2}},
        {"a ring node behind a nearer one is never offered", {{3.15f, 0}, {3.0f, 0}}, {3}},
        // From the arm's end nearest it (3, 0) the rival at (3, 0.1) is nearer, but lower on the
        // circle the ring node wins.
        {"a ring node shadowed at its nearest point is offered elsewhere", {{3.15f, 0}, {3.0f, 0.1f}}, {2, 3}},
        {"the held node is never a target", {{0.5f, 0}}, {2}},
    };
    // The default rules supply the L = 3 and slack 0.2 that the cases are built around; other
    // defaults would move the boundaries they sit on.
    RouteRules rules;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteProblem problem;
        // These two take indices 0 and 1, which is why a case's own nodes count from 2. Own lies 2
        // from the held node, within reach, yet no case expects index 1: a hand's present node is
        // not a target for it.
        problem.nodes = {{"Held", {0, 0}}, {"Own", {-2, 0}}};
        for (engine::Vec2 p : c.nodes) problem.nodes.push_back({"N", p});
        // Compares whole vectors, so the order counts as well: targets are expected in rising node
        // index.
        EXPECT_EQ(DropTargets(problem, rules, 0, 1), c.targets);
    }
}

TEST_F(LevelToolsTest, CheckPrintsTheLoaderLinesAndFails) {
    LevelDef broken = Row(7, {{"F0", {3, 0}, false, true}});
    broken.leftStart = "";
    WriteLevel(broken);
    nlohmann::json misspelt = nlohmann::json::parse(game_test::LevelJson(Row(8, {})));
    // The file stays valid JSON and keeps its other fields; the unknown key alone has to be
    // reported, with its place in the components list.
    misspelt["components"][0]["titel"] = "Oops";
    WriteText(8, misspelt.dump());
    // Just the two start nodes and no finish node: check still calls this level ok, so a finish is
    // not something it demands.
    WriteLevel(Row(9, {}));

    // Without a level number, check goes through the levels in the folder, and a broken one does
    // not stop it from reporting on those after it.
    const ToolRun run = Run({"check"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, HasSubstr("Levels/Level7.json: Level7/Character/LeftHand: HandController.currentNode: "
                                   "a hand needs its starting grab node\n"));
    // Matching the error and the count as one piece of text shows that no other line stands
    // between them.
    EXPECT_THAT(run.out, HasSubstr("currentNode: a hand needs its starting grab node\nLevels/Level7.json: 1 error\n"))
        << "a missing start is one error, not also one for the node it leaves held";
    // The loader's own lines already say what is wrong, so no general failure message may be added
    // to them.
    EXPECT_THAT(run.out, Not(HasSubstr("could not be loaded")));
    EXPECT_THAT(run.out, HasSubstr("Levels/Level8.json: Level8: components[0].titel: unknown field\n"));
    EXPECT_THAT(run.out, HasSubstr("Levels/Level9.json: ok\n"));
    // Naming a level limits the check to it: levels 7 and 8 are still broken in the folder, yet
    // the status is 0.
    EXPECT_EQ(Run({"check", "9"}).status, 0);

    // A level that does not load has no route to search, so solve passes on the loader's line and
    // fails with status 1, not as a usage error.
    const ToolRun solve = Run({"solve", "7"});
    EXPECT_EQ(solve.status, 1);
    EXPECT_THAT(solve.out, HasSubstr("a hand needs its starting grab node"));
}

// In turn: no command, an unknown one, a level that is not a number, level 0, a missing picture
// path, an unknown option and a missing folder. No level is written here, so the "--big" case also
// shows that the arguments are judged before the level is looked for; a level that is not there
// would give status 1.
TEST_F(LevelToolsTest, BadCommandLinesAreUsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"fly"}, {"solve", "x"}, {"check", "0"}, {"preview", "1"}, {"preview", "1", "a.png", "--big"}, {"campaign"}}) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.status, kLevelToolsBadUsage) << ::testing::PrintToString(args);
        // The usage text belongs on the error stream, while findings about levels go to the normal
        // output.
        EXPECT_THAT(run.err, HasSubstr("usage: handhold_levels"));
    }
}

TEST_F(LevelToolsTest, PreviewDrawsTheRouteOverTheLevel) {
    WriteLevel(Row(7, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}}));
    const fs::path plain = root_ / "plain.png", routed = root_ / "routed.png";
    // Asserted, not merely expected, because the pictures are loaded below and the pixel checks
    // mean nothing without them.
    ASSERT_EQ(Run({"preview", "7", plain.string()}).status, 0);
    const ToolRun run = Run({"preview", "7", routed.string(), "--route", "--indices"});
    ASSERT_EQ(run.status, 0) << run.out;
    const engine::Raster a = engine::LoadRaster(plain.string()), b = engine::LoadRaster(routed.string());
    // The pixel position used below holds for a 540 × 960 picture, so the size is settled first.
    // The two pictures come from the same command, and one side is checked on each.
    ASSERT_EQ(a.width(), 540);
    ASSERT_EQ(b.height(), 960);
    // The second move, right N1 (1, 0) -> F1 (5, 0), alone crosses world (4, 0): the camera shows
    // 10.8 units above and below the middle, so that is 270 + 4 × 960 / 21.6 px across, 480 down.
    const auto orange = [](engine::Rgba8 p) { return p.r > 200 && p.b < 100; };
    // The sum gives 270 + 177.8 = 447.8, so column 448. The same pixel is read in both pictures:
    // it must not be orange in the plain one, or the overlay would prove nothing.
    EXPECT_FALSE(orange(a.At(448, 480))) << "no line without the overlay";
    const engine::Rgba8 line = b.At(448, 480);
    EXPECT_TRUE(orange(line)) << "the right hand's line: " << int(line.r) << "," << int(line.g) << "," << int(line.b);
    // A well-formed command for a level that was not written gives status 1, unlike the usage
    // errors.
    EXPECT_EQ(Run({"preview", "3", routed.string()}).status, 1) << "no such level";
}

TEST_F(LevelToolsTest, TableMatchesTheLevelsUntilOneChanges) {
    WriteLevel(Row(1, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}}));
    WriteLevel(Row(2, {{"N2", {3, 0}}, {"F0", {5, 0}, false, true}, {"F1", {7, 0}, false, true}}));
    const std::string table = (root_ / "levels.md").string();
    ASSERT_EQ(Run({"table", table}).status, 0);
    std::ostringstream text;
    text << std::ifstream(table).rdbuf();
    // The last two columns are the node count and the number of moves in the shortest route. Level
    // 2 has N0, N1, N2, F0 and F1, so 5, and takes 3 moves: left to N2, right to F0, left to F1.
    EXPECT_THAT(text.str(), HasSubstr("| 1 | Test Level1 | none | none | 4 | 2 |\n| 2 | Test Level2 | none | none | 5 | 3 |\n"));
    EXPECT_EQ(Run({"table", "--check", table}).status, 0);

    // One more node in level 2: the committed table is stale, and the failure says how to remake it.
    WriteLevel(Row(2, {{"N2", {3, 0}}, {"N3", {3, 3}}, {"F0", {5, 0}, false, true}, {"F1", {7, 0}, false, true}}));
    const ToolRun stale = Run({"table", "--check", table});
    EXPECT_EQ(stale.status, 1);
    // The match stops before the line number, so a longer or shorter table heading does not break
    // the test.
    EXPECT_THAT(stale.out, HasSubstr("out of date with the shipped levels (line "));
    // The extra node N3 raises the node count from 5 to 6 but shortens nothing, so the moves stay
    // at 3. A change in one column is enough to make the table stale.
    EXPECT_THAT(stale.out, HasSubstr("the levels give \"| 2 | Test Level2 | none | none | 6 | 3 |\""));
    EXPECT_THAT(stale.out, HasSubstr("build/handhold_levels table docs/levels.md"));
    // A table file that does not exist counts as a failed comparison, not as a usage error.
    EXPECT_EQ(Run({"table", "--check", (root_ / "missing.md").string()}).status, 1);
}

// The campaign script is played for real by CampaignReplay; here, what the command writes and refuses.
TEST_F(LevelToolsTest, CampaignWritesTheScriptAndItsServicesOrNamesTheLevelWithoutAHint) {
    // SetUp does not copy this folder, and the campaign command writes a services.json beside its
    // script, so the test brings the folder in itself.
    fs::copy(fs::path(HANDHOLD_SOURCE_DIR) / "assets" / "Services", root_ / "Services", fs::copy_options::recursive);
    LevelDef first = Row(1, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}});
    // Each pair is one drag, from a point to a point, and the script takes its drags from here:
    // {1, 0} to {3, 0} becomes "down 1 0" and "move 3 0 0.3".
    first.hintLines = {{{1, 0}, {3, 0}}, {{-1, 0}, {5, 0}}};
    WriteLevel(first);
    LevelDef second = Row(2, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}});
    WriteLevel(second);
    const fs::path folder = root_ / "campaign";
    // Level 1 already has its hint, so the message has to name level 2 as the one that stops the
    // campaign.
    const ToolRun unhinted = Run({"campaign", folder.string()});
    EXPECT_EQ(unhinted.status, 1);
    EXPECT_THAT(unhinted.out, HasSubstr("level 2 does not load or has no hint"));

    second.hintLines = first.hintLines;
    WriteLevel(second);
    const ToolRun run = Run({"campaign", folder.string()});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("levels 1 to 2"));
    std::ostringstream script;
    script << std::ifstream(folder / "campaign.txt").rdbuf();
    EXPECT_THAT(script.str(), HasSubstr("wait-log Level 1 loaded 20\ndown 1 0\nmove 3 0 0.3\n"));
    // Checks the join between two levels: Next is tapped first, and the script then waits for the
    // log line of level 2 before it goes on.
    EXPECT_THAT(script.str(), HasSubstr("tap ButtonNext\n# Level 2\nwait-log Level 2 loaded 20\n"));
    EXPECT_TRUE(script.str().ends_with("wait 3\nquit\n")) << "no Next after the last level";
    const nlohmann::json services = nlohmann::json::parse(std::ifstream(folder / "services.json"));
    EXPECT_EQ(services["mediation"]["interstitial"]["fill"], false);
    EXPECT_EQ(services["remoteConfig"]["values"]["rating_popup"], true);
}

// Status 1 here means that a near-copy was found. The nudge of N2 by (0.2, 0.1), about 0.22 units,
// must still score as 1.00 in nodes, elements and route.
TEST_F(LevelToolsTest, AlikeFailsOnANearCopyOnly) {
    // Level 2 is level 1 with one node nudged; level 3 shares the start and the beam's height but
    // takes another way.
    WriteLevel(Row(1, {{"N2", {3, 0}}, {"F0", {5, 0}, false, true}, {"F1", {7, 0}, false, true}}));
    WriteLevel(Row(2, {{"N2", {3.2f, 0.1f}}, {"F0", {5, 0}, false, true}, {"F1", {7, 0}, false, true}}));
    WriteLevel(Row(3, {{"Up", {2, 2}}, {"Over", {4, 2.5f}}, {"F0", {6, 1}, false, true}, {"F1", {7.5f, 0}, false, true}}));
    ToolRun run = Run({"alike"});
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("Levels/Level1.json: nearest is level 2, 1.00 alike (nodes 1.00, elements 1.00, "
                                   "route 1.00)  near-copy"));
    EXPECT_THAT(run.out, HasSubstr("Levels/Level3.json: nearest is level 1"));
    // Level 3 always gets a nearest level, however different it is; what must not happen is that
    // its score prints as 1.00.
    EXPECT_THAT(run.out, Not(HasSubstr("Level3.json: nearest is level 1, 1.00")));
    // Level numbers limit the comparison to those levels. Level 2 is still in the folder, but
    // level 1 is no longer measured against it, so the near-copy is gone and the status is 0.
    run = Run({"alike", "1", "3"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, Not(HasSubstr("near-copy")));
}

TEST_F(LevelToolsTest, SheetPutsEveryLevelInOnePicture) {
    for (int n : {1, 2, 3}) WriteLevel(Row(n, {{"F0", {3, 0}, false, true}, {"F1", {5, 0}, false, true}}));
    const fs::path sheet = root_ / "sheet.png";
    const ToolRun run = Run({"sheet", sheet.string()});
    ASSERT_EQ(run.status, 0) << run.out;
    const engine::Raster image = engine::LoadRaster(sheet.string());
    // Three 135 × 240 cells in a row with 6 px gaps, each under a 26 px caption.
    EXPECT_EQ(image.width(), 3 * 141 + 6);
    EXPECT_EQ(image.height(), 240 + 26 + 12);
    EXPECT_EQ(Run({"sheet"}).status, 2);
}

}  // namespace

// Item, feature and platform data that could never work is refused, one line naming the object and
// the field each.
TEST_F(LevelToolsTest, CheckRefusesElementDataThatCannotWork) {
    // children is a JSON array of objects added to the level, fields a JSON object of fields for
    // the level itself, and line the expected report without its leading file name.
    struct Case {
        const char* children;
        const char* fields;
        const char* line;
    };
    // A case fills in what its object needs beside the fault under test. The switch, for example,
    // has both of its points set, so the report is about thanhChan; the first group has two pieces
    // but one slot, so the counts disagree.
    const std::vector<Case> cases = {
        {R"([{"name": "Gems", "components": [{"type": "ItemDifferentGroup", "listItemDifferentHandlers": ["Gems/A", "Gems/B"],
              "listItems": ["Slot"], "listSpActive": ["Slot/RubyLit", "Slot/EmeraldLit"]}],
             "children": [{"prefab": "Prefabs/Gem", "name": "A"}, {"prefab": "Prefabs/Gem", "name": "B"}]},
            {"prefab": "Prefabs/GemSlot", "name": "Slot"}])",
         R"({"items": ["Gems"]})", "Level7/Gems: ItemDifferentGroup.listItems: 1 slots for 2 pieces"},
        {R"([{"name": "Gems", "components": [{"type": "ItemDifferentGroup", "listItemDifferentHandlers": ["Gems/A"],
              "listItems": ["Slot"], "listSpActive": ["Nothing/Here"]}], "children": [{"prefab": "Prefabs/Gem", "name": "A"}]},
            {"prefab": "Prefabs/GemSlot", "name": "Slot"}])",
         R"({"items": ["Gems"]})", "Level7/Gems: ItemDifferentGroup.listSpActive[0]: no picture named \"Nothing/Here\""},
        {R"([{"name": "Coins", "components": [{"type": "ItemSameGroup", "listItemHandlers": ["Coins/C", "Coins/C"]}],
              "children": [{"prefab": "Prefabs/Coin", "name": "C"}]}, {"prefab": "Prefabs/ItemIcon", "name": "Icon"}])",
         R"({"items": ["Coins"], "spItems": "Icon", "spItemActive": "Icon/Coin"})",
         "Level7/Coins: ItemSameGroup.listItemHandlers: piece Level7/Coins/C is listed more than once"},
        {R"([{"prefab": "Prefabs/Star", "name": "Star"}])", R"({"items": ["Star"]})",
         "Level7: Level.spItems: required"},
        {R"([{"prefab": "Prefabs/Star", "name": "Star"}, {"prefab": "Prefabs/ItemIcon", "name": "Icon"}])",
         R"({"spItems": "Icon", "spItemActive": "Icon/Star"})", "Level7/Star: Level.items: this item is not listed"},
        {R"([{"name": "A"}, {"name": "B"}, {"prefab": "Prefabs/MovingPlatform", "name": "Lift",
              "overrides": {"MovingPlatform.pos0": "A", "MovingPlatform.pos1": "B", "MovingPlatform.speed": 0}}])",
         "{}", "Level7/Lift: MovingPlatform.speed: must be positive"},
        {R"([{"name": "A"}, {"prefab": "Prefabs/MovingPlatform", "name": "Lift",
              "overrides": {"MovingPlatform.pos0": "A", "MovingPlatform.pos1": "Lift/NodeLeft"}}])",
         "{}", "Level7/Lift: MovingPlatform.pos1: an end point under the platform moves with it"},
        {R"([{"prefab": "Prefabs/Switch", "name": "Switch", "overrides": {"FeatureSwitch.point0": "Switch", "FeatureSwitch.point1": "Switch"}}])",
         "{}", "Level7/Switch: FeatureSwitch.thanhChan: required, not set"},
        {R"([{"name": "Ending", "components": [{"type": "FeatureEnd", "normal": "Ending/N", "lose": "Ending/L"}],
              "children": [{"name": "N"}, {"name": "L"}]}])",
         R"({"endingFeatures": ["Ending"]})", "Level7/Ending: FeatureEnd.win: required, not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LevelDef def = Row(7, {{"F0", {3, 0}, false, true}, {"F1", {4.4f, 0}, false, true}});
        def.extraChildren = c.children;
        def.levelFields = c.fields;
        WriteLevel(def);
        const ToolRun run = Run({"check", "7"});
        EXPECT_EQ(run.status, 1);
        // A substring check, so a case may print further lines; the file name in front shows that
        // the report belongs to this level.
        EXPECT_THAT(run.out, HasSubstr(std::string("Levels/Level7.json: ") + c.line)) << run.out;
    }
}

// The finish is within reach both times: F0 is 2 from N1, and F1 is 1.4 from F0. What differs is
// the star. At (2, 1.5) it is close above the row; at (0, 7) it is more than twice the arm's
// length above every node, so the item alone rules the route out.
TEST_F(LevelToolsTest, SolveCollectsEveryItemOrReportsThatItCannot) {
    for (const bool reachable : {true, false}) {
        LevelDef def = Row(7, {{"F0", {3, 0}, false, true}, {"F1", {4.4f, 0}, false, true}});
        def.extraChildren = std::string(R"([{"prefab": "Prefabs/Star", "name": "Star", "position": )") +
                            (reachable ? "[2, 1.5]" : "[0, 7]") + R"(}, {"prefab": "Prefabs/ItemIcon", "name": "Icon"}])";
        def.levelFields = R"({"items": ["Star"], "spItems": "Icon", "spItemActive": "Icon/Star"})";
        WriteLevel(def);
        const ToolRun run = Run({"solve", "7"});
        EXPECT_EQ(run.status, reachable ? 0 : 1) << run.out;
        EXPECT_THAT(run.out, HasSubstr(reachable ? "takes Star" : "no route that collects every item")) << run.out;
    }
}

namespace {

TEST_F(LevelToolsTest, CheckRefusesTrapsThatCannotWork) {
    nlohmann::json level = nlohmann::json::parse(game_test::LevelJson(Row(7, {})));
    // Most entries leave their other fields sound so that the intended fault shows. Still, for
    // example, has both end points set to E0, so its report is about timeMove. Stuck has two
    // faults on purpose and must yield two lines.
    const nlohmann::json traps = nlohmann::json::parse(R"([
      {"name": "E0", "position": [5, 5]},
      {"prefab": "Prefabs/SawBlade", "name": "NoEnd", "overrides": {"TrapSawBlade.pos0": "E0"}},
      {"prefab": "Prefabs/SawBlade", "name": "Still", "overrides": {"TrapSawBlade.pos0": "E0", "TrapSawBlade.pos1": "E0", "TrapSawBlade.timeMove": 0}},
      {"prefab": "Prefabs/SawBlade2", "name": "Stuck", "overrides": {"TrapSawBlade2.pos0": "E0", "TrapSawBlade2.pos1": "E0", "TrapSawBlade2.speed1": 0, "TrapSawBlade2.delay0": -1}},
      {"prefab": "Prefabs/Chomper", "name": "Mute", "overrides": {"TrapAnim.animWin": "Dance"}},
      {"prefab": "Prefabs/FallingRock", "name": "Ghost", "overrides": {"TrapPhysics.colliderPhysics": ""}},
      {"prefab": "Prefabs/Spikes", "name": "Unlisted"},
      {"name": "Bare", "components": [{"type": "TrapNormal"}]}
    ])");
    for (const auto& t : traps) level["children"].push_back(t);
    // Unlisted is left out of this list, which is its fault. E0 is missing too, but it is a plain
    // object used as an end point, not a trap, and needs no entry.
    level["components"][0]["traps"] = {"NoEnd", "Still", "Stuck", "Mute", "Ghost", "Bare"};
    WriteText(7, level.dump());

    const ToolRun run = Run({"check", "7"});
    EXPECT_EQ(run.status, 1);
    // One run must report all of these, so a fault in one trap may not hide those in the traps
    // after it.
    for (const char* line : {
             "Levels/Level7.json: Level7/NoEnd: TrapSawBlade.pos1: required, not set\n",
             "Levels/Level7.json: Level7/Still: TrapSawBlade.timeMove: must be positive: a leg would never end\n",
             "Levels/Level7.json: Level7/Stuck: TrapSawBlade2.speed1: must be positive: the leg back to pos0 would never end\n",
             "Levels/Level7.json: Level7/Stuck: TrapSawBlade2.delay0: must not be negative\n",
             "Levels/Level7.json: Level7/Mute: TrapAnim.animWin: the skeleton Skeletons/Chomper has no animation \"Dance\"\n",
             "Levels/Level7.json: Level7/Ghost: TrapPhysics.colliderPhysics: required, not set\n",
             "Levels/Level7.json: Level7/Unlisted: Level.traps: this trap is not listed, so no revive or break-trap reaches it\n",
             "Levels/Level7.json: Level7/Bare: TrapNormal._collider2D: needs a trigger collider on its object (its first 2D collider)\n",
         }) {
        EXPECT_THAT(run.out, HasSubstr(line));
    }
    // Mute overrides animWin alone; animLose keeps the prefab's value, which the skeleton must
    // have. Without this check, a tool that rejected every animation name would pass.
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("Level7/Mute: TrapAnim.animLose")));
}

TEST_F(LevelToolsTest, CheckRefusesLevelsOfABrokenShape) {
    using nlohmann::json;
    // Each change edits a sound level in place, using the child order of Row: the character at
    // [0], N0 at [1], N1 at [2], F0 at [3]. listNodes holds the three nodes at [0] to [2], so a
    // repeated N1 lands at [3] and is reported against [1].
    const struct {
        const char* name;
        std::function<void(json&)> change;
        std::string line;
    } cases[] = {
        {"a second character",
         [](json& l) { l["children"].push_back({{"prefab", "Prefabs/Character"}, {"name", "Twin"}}); },
         "Level7/Twin: PlayerController: a second character; the level's is Level7/Character"},
        {"both hands on one node",
         [](json& l) {
             l["children"][0]["overrides"]["RightHand/HandController.currentNode"] = "N0";
             // N1 was the right hand's start. If it stayed marked as held, the level would also
             // have a held node with no hand on it, and that second error would break the exact
             // match below.
             l["children"][2]["overrides"]["Node.hasHand"] = false;
         },
         "Level7/Character/RightHand: HandController.currentNode: both hands start on Level7/N0; each needs a node "
         "of its own"},
        {"a held node no hand starts on", [](json& l) { l["children"][3]["overrides"]["Node.hasHand"] = true; },
         "Level7/F0: Node.hasHand: stored as held, but no hand starts on it"},
        {"a node listed twice", [](json& l) { l["components"][0]["listNodes"].push_back("N1"); },
         "Level7: Level.listNodes[3]: Level7/N1 is listed already at [1]"},
        {"two siblings of one name", [](json& l) { l["children"].push_back({{"name", "F0"}}); },
         "Level7/F0: name: a sibling is also named \"F0\", so a reference path to either is ambiguous"},
        {"far outside any camera",
         [](json& l) {
             // The child sits at the same far place through its parent, yet one error is expected:
             // the object that was misplaced is named, not what hangs under it.
             l["children"].push_back({{"name", "Lost"}, {"position", {0, -2500}}, {"children", {{{"name", "Kid"}}}}});
         },
         "Level7/Lost: position: at (0, -2500), far outside any camera (more than 1000 from the origin)"},
        {"a sound clip that is not in the assets folder",
         [](json& l) { l["components"][0]["environmentSound"] = "Sounds/Sfx/drop"; },
         "Level7: components[0].environmentSound: no sound clip \"Sounds/Sfx/drop\" (no .wav or .ogg under {root})"},
        {"a prefab that is not there",
         [](json& l) { l["children"].push_back({{"prefab", "Prefabs/Nope"}, {"name", "Ghost"}}); },
         "Level7/Ghost: prefab: Resource \"Prefabs/Nope\": not found (tried Prefabs/Nope.json in {root})"},
        {"mounts away from the root",
         [](json& l) {
             l["children"].push_back({{"name", "Deco"},
                                      {"children", {{{"name", "Mounts"}, {"components", {{{"type", "NodeMounts"}}}}}}}});
         },
         "Level7/Deco/Mounts: NodeMounts: must sit on a child of the level's root, which carries the Level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed anew for each case, since change edits the JSON and one case's fault must not
        // carry over to the next.
        json level = json::parse(game_test::LevelJson(Row(7, {{"F0", {3, 0}, false, true}})));
        c.change(level);
        WriteText(7, level.dump());
        std::string line = "Levels/Level7.json: " + c.line + "\n";
        // The temporary folder has a new name on each run, so the expected text holds a marker for
        // it. The 6 is the length of "{root}".
        if (const size_t at = line.find("{root}"); at != std::string::npos) line.replace(at, 6, root_.string());
        const ToolRun run = Run({"check", "7"});
        EXPECT_EQ(run.status, 1);
        // Compares the whole output, so one fault must give exactly one line and a count of 1; a
        // follow-on error from the same fault would fail the case.
        EXPECT_EQ(run.out, line + "Levels/Level7.json: 1 error\n");
    }
}

}  // namespace

namespace {

TEST_F(LevelToolsTest, SolveRoutesAroundTrapsAndWaitsForMovingOnes) {
    // Writes level n with the same row and upper way each time, adds the given trap objects and
    // puts the trap names into the level's traps list, since check reports a trap that is not
    // listed there.
    const auto withTraps = [&](int n, const char* traps, std::vector<std::string> names) {
        // The way over the top (U1, U2, U3) keeps the hanging body clear of the row.
        nlohmann::json level = nlohmann::json::parse(game_test::LevelJson(
            Row(n, {{"N2", {3, 0}}, {"N3", {5, 0}}, {"U1", {1, 2.8f}}, {"U2", {3, 3.4f}}, {"U3", {5, 2.8f}},
                    {"F0", {7, 0}, false, true}, {"F1", {9, 0}, false, true}})));
        for (const auto& t : nlohmann::json::parse(traps)) level["children"].push_back(t);
        level["components"][0]["traps"] = names;
        WriteText(n, level.dump());
    };
    // A small spike on N2: no hand may land there, the way over the top is open.
    withTraps(7, R"([{"prefab": "Prefabs/Spikes", "name": "Spikes", "position": [3, 0.1], "scale": [0.3, 0.3]}])", {"Spikes"});
    // A blade that sits in the row for its first 3 s, then rises far above it for 6 s: crossing early
    // is cut, so the route waits for it.
    withTraps(8, R"([{"name": "InRow", "position": [4, 0]}, {"name": "High", "position": [4, 8]},
                     {"prefab": "Prefabs/SawBlade2", "name": "Saw", "overrides": {"TrapSawBlade2.pos0": "InRow", "TrapSawBlade2.pos1": "High",
                      "TrapSawBlade2.delay0": 3, "TrapSawBlade2.speed0": 8, "TrapSawBlade2.delay1": 6, "TrapSawBlade2.speed1": 8}}])",
              {"Saw"});
    // Spikes over the whole finish: nothing gets there.
    withTraps(9, R"([{"prefab": "Prefabs/Spikes", "name": "Bed", "position": [8, 0], "scale": [2, 4]}])", {"Bed"});

    // A rock dropping through the row onto the ground below: the moves under it wait for its fall.
    withTraps(10, R"([{"prefab": "Prefabs/Ground", "name": "Ground"},
                      {"prefab": "Prefabs/FallingRock", "name": "Rock", "position": [4, 9]}])", {"Rock"});

    // All four levels go through one run, whose status is 1 because of level 9 alone; the others
    // are expected to have routes.
    const ToolRun run = Run({"solve", "7", "8", "9", "10"});
    EXPECT_EQ(run.status, 1);
    // Cuts out the text up to level 8's heading, so that a move printed for another level cannot
    // satisfy or spoil the checks on this one.
    const std::string seven = run.out.substr(0, run.out.find("Levels/Level8.json"));
    EXPECT_THAT(seven, HasSubstr("Levels/Level7.json: route in"));
    EXPECT_THAT(seven, HasSubstr("-> U2"));
    // Both halves are needed: the route passes U2 on the way over the top, and no hand lands on
    // the spiked N2.
    EXPECT_THAT(seven, ::testing::Not(HasSubstr("-> N2"))) << seven;
    // If the heading were missing, find would return npos and substr would throw, which GoogleTest
    // reports as a failure of this test.
    const std::string eight = run.out.substr(run.out.find("Levels/Level8.json"));
    EXPECT_THAT(eight.substr(0, eight.find("Levels/Level9.json")), HasSubstr(" s for Saw to pass\n")) << eight;
    EXPECT_THAT(run.out, HasSubstr("Levels/Level9.json: no route\n"));
    const std::string ten = run.out.substr(run.out.find("Levels/Level10.json"));
    EXPECT_THAT(ten, HasSubstr("Levels/Level10.json: route in"));
    EXPECT_THAT(ten, HasSubstr("\n     wait 1.00 s\n  1. left N0 -> N2 at 1.00 s")) << "the hand on N2 waits for the rock";

    // The same route as a script for the game: one drag a move, after the wait.
    const fs::path script = root_ / "route10.txt";
    const ToolRun written = Run({"solve", "10", "--script", script.string()});
    EXPECT_EQ(written.status, 0) << written.out;
    std::stringstream text;
    text << std::ifstream(script).rdbuf();
    // The first move, left N0 (-1, 0) -> N2 (3, 0) at 1.00 s, becomes a wait of 1, a press at -1 0
    // and a drag to 3 0. The next drag starts at 1 0, where the right hand still holds N1.
    EXPECT_THAT(text.str(), HasSubstr("wait-log Level 10 loaded 20\nwait 1\ndown -1 0\nmove 3 0 0.3\n")) << text.str();
    EXPECT_THAT(text.str(), HasSubstr("wait 0.4\ndown 1 0\n")) << text.str();
    // The file from level 10 is still at this path, so the status is what tells a caller that no
    // script was made for level 9.
    EXPECT_EQ(Run({"solve", "9", "--script", script.string()}).status, 1) << "no route, no script";
}

}  // namespace
