/*
 * Checks how JSON becomes an object tree, and what is reported when it can't. LoadTemplate reads a
 * file through Resources, while BuildTemplate takes JSON already in memory plus a file name for
 * its messages. Both return a result with the root and a list of errors, each naming file, object
 * path and field. The tests cover a table of faulty inputs, defaults and short forms, prefab
 * merging and nesting limits. Test components supply the field kinds, and engine components supply
 * the physics checks.
 */
#include "engine/assets/template_loader.h"

#include <gmock/gmock.h>

#include "engine/register_engine_components.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

using nlohmann::json;

class TemplateLoaderTest : public AssetTest {
protected:
    // The base SetUp has to run first, as Write depends on the fixture's folder. Engine components
    // are registered here because the table names types such as BoxCollider2D and HingeJoint2D;
    // unregistered, they would be reported as unknown types.
    void SetUp() override {
        AssetTest::SetUp();
        RegisterEngineComponents();
        // CycleA and CycleB include each other. From a level L the loader builds L/A, then L/A/B,
        // and stops where CycleB asks for CycleA again. The error therefore names CycleB.json and
        // the spot L/A/B/children[0], followed by the whole chain.
        Write("Prefabs/CycleA.json", R"({"name": "A", "children": [{"prefab": "Prefabs/CycleB"}]})");
        Write("Prefabs/CycleB.json", R"({"name": "B", "children": [{"prefab": "Prefabs/CycleA"}]})");
        // Its unknown field must be reported against the prefab's own file, although the object
        // path starts at the level that uses it.
        Write("Prefabs/BadNode.json", R"({"name": "Bad", "components": [{"type": "TestProbe", "nope": 1}]})");
        Write("Prefabs/Node.json", R"({"name": "Node", "components": [{"type": "TestProbe"}]})");
    }

    // Gives the first TestProbe on the object, or null if there is none; callers that expect
    // several use GetComponents.
    TestProbe* Probe(const Object& o) { return o.GetComponent<TestProbe>(); }
};

/// One problem per row: the file Levels/Case.json and the one error line it must give.
struct ErrorCase {
    const char* json;
    // Text without ".json: " gets the prefix "Levels/Case.json: " in the test, and "{root}" stands
    // for the assets folder of the run.
    const char* error;
};

// Each row holds a single problem, since the test wants exactly one error. 3000000000 is refused
// as an integer because it exceeds the 32-bit limit of 2147483647. The collider rows measure the
// farthest point from the origin: a box scaled by 1e20 has half sides of 5e19, and its corner lies
// 5e19 * sqrt(2) = 7.07107e19 away. The circle sits on an unscaled child, so its 5e19 shows that
// the parent's scale counts too. The edge row reaches 3e38 through position alone.
const ErrorCase kErrorCases[] = {
    // Structure.
    {R"({"name": "L", "components": [{"type": "Nope"}]})",
     R"(L: components[0].type: unknown component type "Nope")"},
    {R"({"name": "L", "components": [{"count": 1}]})", "L: components[0].type: missing component type"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "speeed": 2}]})", "L: components[0].speeed: unknown field"},
    {R"({"name": "L", "positon": [0, 0]})", "L: positon: unknown field"},
    {R"({"name": "L", "children": [{"tag": "Hand"}]})", "L/children[0]: name: missing required name"},
    {R"({"tag": "Hand"})", "(root): name: missing required name"},
    {R"({"name": "L/R"})", "L/R: name: a name must not contain '/'"},
    {R"({"name": "L", "children": [7]})", "L: children[0]: expected an object, got 7"},
    {R"({"name": "L", "children": {}})", "L: children: expected an array, got {}"},
    // Each scalar kind given the wrong type.
    {R"({"name": "L", "active": 1})", "L: active: expected true or false, got 1"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "flag": "yes"}]})",
     R"(L: components[0].flag: expected true or false, got "yes")"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "count": 1.5}]})",
     "L: components[0].count: expected an integer, got 1.5"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "count": 3000000000}]})",
     "L: components[0].count: expected an integer, got 3000000000"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "speed": "fast"}]})",
     R"(L: components[0].speed: expected a number, got "fast")"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "label": 3}]})",
     "L: components[0].label: expected a string, got 3"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "offset": [1]}]})",
     "L: components[0].offset: expected [x, y], got [1]"},
    {R"({"name": "L", "position": [1, 2, 3, 4]})", "L: position: expected [x, y] or [x, y, z], got [1,2,3,4]"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "tint": "#GG0000"}]})",
     R"(L: components[0].tint: expected [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA", got "#GG0000")"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "kind": "Huge"}]})",
     R"(L: components[0].kind: unknown member "Huge" (expected one of Normal, Finish, Big))"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "kind": 3}]})",
     "L: components[0].kind: no member has the value 3 (expected one of Normal, Finish, Big)"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "weights": [1, "x"]}]})",
     R"(L: components[0].weights[1]: expected a number, got "x")"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "weights": 1}]})",
     "L: components[0].weights: expected an array, got 1"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "target": 5}]})",
     "L: components[0].target: expected an object path or null, got 5"},
    // References are checked once the whole tree exists.
    {R"({"name": "L", "components": [{"type": "TestProbe", "target": "Missing"}]})",
     R"(L: components[0].target: no object at "Missing" under L)"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "marker": "A"}], "children": [{"name": "A"}]})",
     R"(L: components[0].marker: "A" has no TestMarker)"},
    {R"({"name": "L", "components": [{"type": "TestProbe", "nodes": ["A", "A/B"]}], "children": [{"name": "A"}]})",
     R"(L: components[0].nodes[1]: no object at "A/B" under L)"},
    // Prefabs.
    {R"({"name": "L", "children": [{"prefab": "Prefabs/CycleA"}]})",
     "Prefabs/CycleB.json: L/A/B/children[0]: prefab: prefab cycle: Prefabs/CycleA -> Prefabs/CycleB -> "
     "Prefabs/CycleA"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/BadNode", "name": "N1"}]})",
     "Prefabs/BadNode.json: L/N1: components[0].nope: unknown field"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/Node", "overrides": {"TestProbe": 1}}]})",
     R"(L/Node: overrides.TestProbe: expected a key "[ChildPath/]ComponentType.field")"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/Node", "overrides": {"TestProbe.nope": 1}}]})",
     "L/Node: overrides.TestProbe.nope: unknown field"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/Node", "overrides": {"TestProbe.count": "x"}}]})",
     R"(L/Node: overrides.TestProbe.count: expected an integer, got "x")"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/Node", "overrides": {"TestMarker.id": 1}}]})",
     "L/Node: overrides.TestMarker.id: no TestMarker on Node"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/Node", "overrides": {"Icon/TestProbe.count": 1}}]})",
     R"(L/Node: overrides.Icon/TestProbe.count: the prefab has no child "Icon")"},
    {R"({"name": "L", "overrides": {"TestProbe.count": 1}})",
     R"(L: overrides: overrides need a "prefab" to apply to)"},
    {R"({"name": "L", "children": [{"prefab": "Prefabs/Nope", "name": "N"}]})",
     R"(L/N: prefab: Resource "Prefabs/Nope": not found (tried Prefabs/Nope.json in {root}))"},
    // Values Box2D cannot take never reach it.
    {R"({"name": "L", "scale": [1e20, 1e20], "components": [{"type": "BoxCollider2D"}]})",
     "L: BoxCollider2D.size: the shape reaches 7.07107e+19 units from the origin after position and scale; "
     "physics shapes must stay within 100000"},
    {R"({"name": "L", "scale": [1, 1e20], "children": [{"name": "C", "components": [{"type": "CircleCollider2D"}]}]})",
     "L/C: CircleCollider2D.radius: the shape reaches 5e+19 units from the origin after position and scale; "
     "physics shapes must stay within 100000"},
    {R"({"name": "L", "children": [{"name": "N", "position": [3e38, 0], "components": [{"type": "EdgeCollider2D"}]}]})",
     "L/N: EdgeCollider2D.points: the shape reaches 3e+38 units from the origin after position and scale; "
     "physics shapes must stay within 100000"},
    {R"({"name": "L", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1e7, 0], [0, 1]]}]})",
     "L: PolygonCollider2D.points: 1e+07 is beyond the physics range (at most 1e+06 in size)"},
    {R"({"name": "L", "components": [{"type": "Rigidbody2D", "mass": 1e30}]})",
     "L: Rigidbody2D.mass: 1e+30 is beyond the physics range (at most 1e+06 in size)"},
    {R"({"name": "L", "components": [{"type": "HingeJoint2D", "motorSpeed": -3e9}]})",
     "L: HingeJoint2D.motorSpeed: -3e+09 is beyond the physics range (at most 1e+06 in size)"},
};

TEST_F(TemplateLoaderTest, EachProblemGivesOneErrorNamingFileObjectAndField) {
    for (const ErrorCase& c : kErrorCases) {
        // Rows rewrite the same file, and parsed JSON is kept by path, so without this a row could
        // be tested against the previous row's text.
        Resources::ClearCache();
        log_.Clear();
        Write("Levels/Case.json", c.json);
        std::string expected = c.error;
        // Rows about a fault inside a prefab name that file themselves. The "Prefabs/Nope.json in
        // {root}" row still gets the prefix, because the search includes the colon and space after
        // .json.
        if (expected.find(".json: ") == std::string::npos) expected = "Levels/Case.json: " + expected;
        if (auto at = expected.find("{root}"); at != std::string::npos) {
            // The 6 is the length of "{root}". The folder is known only while the test runs, so
            // the table can't spell it out.
            expected.replace(at, 6, Resources::Root().string());
        }
        const TemplateResult result = LoadTemplate("Levels/Case");
        // ElementsAre demands this one error and no other, so a problem that sets off follow-up
        // errors fails the row.
        EXPECT_THAT(result.errors, ::testing::ElementsAre(expected)) << c.json;
        EXPECT_FALSE(result.ok());
        EXPECT_THAT(loggedErrors(), ::testing::Contains(expected));
    }
}

TEST_F(TemplateLoaderTest, MalformedJsonGivesLineAndColumn) {
    Write("Levels/Case.json", "{\"name\": \"L\",\n \"children\": [}\n");
    const TemplateResult result = LoadTemplate("Levels/Case");
    EXPECT_EQ(result.root, nullptr);
    EXPECT_THAT(result.errors, ::testing::ElementsAre(::testing::StartsWith(
                                   "Levels/Case.json: line 2, column 15 (byte offset 28): malformed JSON: ")));
}

TEST_F(TemplateLoaderTest, ADeeplyNestedValueIsDescribedWithoutWalkingAllOfIt) {
    // Deeper than any file may nest, as only a value built in memory can be.
    json deep = json::array();
    json* end = &deep;
    // Each step appends one empty array to the innermost one and moves end into it. No array gets
    // a second element, so the elements end has pointed to are not moved by a growing array.
    for (int i = 0; i < 200000; ++i) end = &end->emplace_back(json::array());
    json level = {{"name", "L"}, {"components", json::array({{{"type", "TestProbe"}}})}};
    // Moved, not copied: copying JSON recurses once per level, and 200000 levels could exhaust the
    // stack.
    level["components"][0]["speed"] = std::move(deep);
    const TemplateResult result = BuildTemplate(level, "case.json");
    // The quoted value is cut to 40 characters, 37 brackets and three dots. The expected text also
    // shows that the depth does not matter to the message, only that the value is no number.
    EXPECT_THAT(result.errors, ::testing::ElementsAre("case.json: L: components[0].speed: expected a number, got " +
                                                      std::string(37, '[') + "..."));
}

// Two faults sit in child A: a component of unknown type and a bad count. Neither may stop the
// loader from building the next component, the next field or the next child.
TEST_F(TemplateLoaderTest, ErrorsLeaveTheRestOfTheTreeBuilt) {
    const TemplateResult result = BuildTemplate(json::parse(R"({"name": "L", "children": [
        {"name": "A", "components": [{"type": "Nope"}, {"type": "TestProbe", "count": "x", "label": "kept"}]},
        {"name": "B"}]})"),
                                                "case.json");
    EXPECT_EQ(result.errors.size(), 2u);
    ASSERT_TRUE(result.root);
    ASSERT_EQ(result.root->childCount(), 2u);
    const TestProbe* probe = Probe(*result.root->child(0));
    ASSERT_TRUE(probe);
    // A field that fails to parse keeps its default, here 3, and the label after it is still read.
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->label, "kept");
    EXPECT_EQ(result.root->child(1)->name(), "B");
}

// How a short form is filled depends on the field. Position [1, 2] gets z 0 and scale [2, 3] gets
// z 1, while the probe's point [7, 8] keeps its default z of 5. A three-part tint gets alpha 1,
// not the default 0.5. An enum takes its name or its number, and count takes 4.0 because it is a
// whole number.
TEST_F(TemplateLoaderTest, MissingFieldsKeepDefaultsAndShortFormsFillTheRest) {
    const TemplateResult result = BuildTemplate(json::parse(R"({"name": "L", "position": [1, 2], "scale": [2, 3],
        "components": [{"type": "TestProbe", "point": [7, 8], "tint": [0.2, 0.4, 0.6], "kind": 5},
                       {"type": "TestProbe", "tint": "#FF000080", "kind": "Normal", "count": 4.0}]})"),
                                                "case.json");
    ASSERT_TRUE(result.ok()) << result.errors[0];
    const Object& root = *result.root;
    EXPECT_EQ(root.transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(root.transform().localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(root.tag(), "Untagged");
    EXPECT_TRUE(root.activeSelf());
    std::vector<TestProbe*> probes;
    // Two components of one type on a plain object stay separate and come back in file order,
    // which the indexes below rely on.
    root.GetComponents(probes);
    ASSERT_EQ(probes.size(), 2u);
    const TestProbe& a = *probes[0];
    EXPECT_EQ(a.point, Vec3(7, 8, 5));
    EXPECT_EQ(a.tint, Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(a.kind, ProbeKind::Big);
    EXPECT_EQ(a.speed, 1.5f);
    EXPECT_EQ(a.label, "none");
    EXPECT_EQ(a.weights, (std::vector<float>{1, 2}));
    EXPECT_FALSE(a.target);
    const TestProbe& b = *probes[1];
    // The last two hex digits are alpha: 80 in hex is 128, so 128 / 255.
    EXPECT_EQ(b.tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(b.kind, ProbeKind::Normal);
    EXPECT_EQ(b.count, 4);
}

// An instance starts from the prefab and then takes its own keys. Node1 changes fields through
// overrides, Node2 through a component list, so the two ways can be compared on the same prefab.
TEST_F(TemplateLoaderTest, PrefabInstancesMergeTheirOwnKeysComponentsAndOverrides) {
    Write("Prefabs/GrabNode.json", R"({"name": "GrabNode", "tag": "Node", "position": [5, 5, 2], "components": [
        {"type": "TestProbe", "count": 1, "label": "prefab", "target": "Icon"}],
        "children": [{"name": "Icon", "components": [{"type": "TestMarker", "id": 1}]}]})");
    Write("Levels/Level1.json", R"({"name": "Level", "children": [
        {"name": "Target", "components": [{"type": "TestMarker", "id": 9}]},
        {"prefab": "Prefabs/GrabNode", "name": "Node1", "position": [1, 2], "active": false,
         "overrides": {"TestProbe.count": 5, "TestProbe.marker": "Target", "Icon/TestMarker.id": 3}},
        {"prefab": "Prefabs/GrabNode", "components": [{"type": "TestProbe", "label": "second"},
                                                      {"type": "TestMarker", "id": 4}],
         "children": [{"name": "Extra"}]}]})");
    const TemplateResult result = LoadTemplate("Levels/Level1");
    ASSERT_TRUE(result.ok()) << result.errors[0];
    const Object& level = *result.root;
    ASSERT_EQ(level.childCount(), 3u);

    const Object& node1 = *level.child(1);
    EXPECT_EQ(node1.name(), "Node1");
    EXPECT_EQ(node1.tag(), "Node");
    EXPECT_FALSE(node1.activeSelf());
    // The instance gives only x and y, so z stays at the prefab's 2 instead of falling back to 0.
    EXPECT_EQ(node1.transform().localPosition(), Vec3(1, 2, 2));
    const TestProbe& p1 = *Probe(node1);
    EXPECT_EQ(p1.count, 5);
    EXPECT_EQ(p1.label, "prefab");
    // The prefab's own reference is relative to the instance, the override's to the level file.
    EXPECT_EQ(p1.target.Get(), node1.FindChild("Icon"));
    EXPECT_EQ(p1.marker.Get(), level.child(0)->GetComponent<TestMarker>());
    // The override key "Icon/TestMarker.id" goes through the child path, changing the id from 1 to
    // 3 on this instance's Icon.
    EXPECT_EQ(node1.FindChild("Icon")->GetComponent<TestMarker>()->id, 3);

    const Object& node2 = *level.child(2);
    EXPECT_EQ(node2.name(), "GrabNode");
    EXPECT_EQ(node2.transform().localPosition(), Vec3(5, 5, 2));
    std::vector<TestProbe*> probes;
    node2.GetComponents(probes);
    // Listing a TestProbe on a prefab instance merges into the prefab's probe instead of adding a
    // second: the label changes, while count 1 and the Icon target remain.
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0]->label, "second");
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[0]->target.Get(), node2.FindChild("Icon"));
    // The prefab root has no TestMarker, so this entry adds one; the marker with id 1 belongs to
    // Icon.
    EXPECT_EQ(node2.GetComponent<TestMarker>()->id, 4);
    // The instance's own children come after those of the prefab: Icon at 0, Extra at 1.
    ASSERT_EQ(node2.childCount(), 2u);
    EXPECT_EQ(node2.child(1)->name(), "Extra");
}

TEST_F(TemplateLoaderTest, DeepNestingIsRefusedWithoutCrashing) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < 5000; ++i) text += "]}";
    // Parsing directly avoids the limit of 256 JSON levels that Resources sets for files, so the
    // loader's own limit on objects is what gets tested. Each nested object takes two JSON levels,
    // itself and its "children" array, so a file can reach 100 objects before it hits 256.
    const TemplateResult result = BuildTemplate(json::parse(text), "deep.json");
    // One error for the whole chain, not one for each of the refused levels, and the part built
    // above the limit is still returned.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_THAT(result.errors[0], ::testing::HasSubstr("objects nested more than 100 deep"));
    EXPECT_TRUE(result.root);
}

}  // namespace
}  // namespace engine
