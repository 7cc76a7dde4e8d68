/*
 * Checks that instantiating a template twice gives two independent trees. References inside the
 * template are moved over to the matching objects of the new copy, while the template itself stays
 * unchanged and can be used again. BuildTemplate makes the source tree and Scene::Instantiate the
 * copies.
 */
#include "engine/assets/template_loader.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

using nlohmann::json;
using TemplateInstantiateTest = AssetTest;

TEST_F(TemplateInstantiateTest, EachCopysReferencesPointInsideThatCopy) {
    const TemplateResult tmpl = BuildTemplate(json::parse(R"({"name": "Level", "children": [
        {"name": "Node", "components": [{"type": "TestMarker", "id": 1}]},
        {"name": "Hand", "components": [{"type": "TestProbe", "target": "Node", "marker": "Node",
                                         "nodes": [".", "Node", "Hand", null]}]}]})"),
                                              "level.json");
    ASSERT_TRUE(tmpl.ok()) << tmpl.errors[0];

    Scene scene;
    Object* copies[] = {scene.Instantiate(*tmpl.root), scene.Instantiate(*tmpl.root)};
    ASSERT_NE(copies[0], copies[1]);
    // Both copies hold objects of the same names, so only comparing addresses can show a reference
    // that leads into the other copy or back into the template.
    for (Object* copy : copies) {
        Object* node = copy->FindChild("Node");
        Object* hand = copy->FindChild("Hand");
        const TestProbe& probe = *hand->GetComponent<TestProbe>();
        EXPECT_EQ(probe.target.Get(), node);
        EXPECT_EQ(probe.marker.Get(), node->GetComponent<TestMarker>());
        ASSERT_EQ(probe.nodes.size(), 4u);
        EXPECT_EQ(probe.nodes[0].Get(), copy);
        EXPECT_EQ(probe.nodes[1].Get(), node);
        EXPECT_EQ(probe.nodes[2].Get(), hand);
        // A null entry stays null and still takes its slot, so the list keeps four entries.
        EXPECT_FALSE(probe.nodes[3]);
    }
    // The template keeps pointing at its own objects.
    const TestProbe& original = *tmpl.root->FindChild("Hand")->GetComponent<TestProbe>();
    EXPECT_EQ(original.target.Get(), tmpl.root->FindChild("Node"));
}

}  // namespace
}  // namespace engine
