/*
 * Checks that writing a built object tree back to JSON gives what a template file would hold. One
 * test goes from JSON through BuildTemplate to DumpObject and compares both ends; the other builds
 * objects by hand and dumps a single component. References are written as paths relative to the
 * root passed in, so the same component can dump differently under another root.
 */
#include "engine/assets/template_dump.h"

#include "engine/assets/template_loader.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

using nlohmann::json;
using TemplateDumpTest = AssetTest;

TEST_F(TemplateDumpTest, LoadedTemplateDumpsBackToTheSameJson) {
    // Every key written out, as the dump writes it, so the two must compare equal.
    const json source = json::parse(R"({
      "name": "Level", "tag": "Untagged", "active": true, "layer": 0,
      "position": [0, 1.5, 0], "rotation": 0, "scale": [1, 1, 1],
      "components": [
        {"type": "TestProbe", "flag": false, "count": -7, "speed": 0.1, "label": "root",
         "offset": [0.3, -2], "point": [1, 2, 3], "tint": [1, 0.5, 0.2, 1], "kind": "Big",
         "weights": [0.25, 3], "target": "Body/Hand", "marker": "Body/Hand", "nodes": [".", "Body", null]},
        {"type": "TestMarker", "enabled": false, "id": 2}],
      "children": [{
        "name": "Body", "tag": "Player", "active": false, "layer": 3,
        "position": [2, -1, 0.5], "rotation": 45.5, "scale": [2, 2, 1],
        "children": [{
          "name": "Hand", "tag": "Hand", "active": true, "layer": 0,
          "position": [0, 0, 0], "rotation": -90, "scale": [1, 1, 1],
          "components": [{"type": "TestMarker", "id": 11}]}]}]})");
    const TemplateResult result = BuildTemplate(source, "round.json");
    ASSERT_TRUE(result.ok()) << result.errors[0];
    EXPECT_EQ(DumpObject(*result.root), source) << DumpObject(*result.root).dump(2);
}

TEST_F(TemplateDumpTest, ReferencesOutsideTheDumpedTreeAreWrittenAsNull) {
    auto outside = Object::CreateDetached("Outside");
    auto root = Object::CreateDetached("Root");
    auto* probe = root->AddComponent<TestProbe>();
    probe->target = outside.get();
    probe->nodes = {root.get(), outside.get()};
    // The second argument is the tree that paths are measured from: root itself becomes ".", while
    // outside has no path there and becomes null, keeping its place in the list.
    const json dumped = DumpComponent(*probe, *root);
    EXPECT_EQ(dumped["target"], nullptr);
    EXPECT_EQ(dumped["nodes"], json::parse(R"([".", null])"));
}

}  // namespace
}  // namespace engine
