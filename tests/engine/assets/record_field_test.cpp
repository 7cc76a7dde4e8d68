// Record fields (nested groups of fields) through the template loader, the reference resolver and
// the dump.
#include <gmock/gmock.h>

#include "engine/assets/template_dump.h"
#include "engine/assets/template_loader.h"
#include "engine/core/component_registry.h"
#include "engine/core/scene.h"
#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

using nlohmann::json;

// A record with plain values, a single reference and a list of references. The initial values
// matter, as they are what remains when the source leaves a field out or gives a bad value.
struct TestLink {
    std::string label = "none";
    float weight = 1;
    Handle<Object> target;
    std::vector<Handle<Object>> extra;
    void Fields(FieldVisitor& v) {
        // These strings are the keys in the source and also appear in the paths of error lines, so
        // renaming one changes the file format.
        Field(v, "label", label);
        Field(v, "weight", weight);
        Field(v, "target", target);
        Field(v, "extra", extra);
    }
};

// Holds the record once directly and once in a list, because the two give different paths:
// main.weight against links[2].target.
class TestLinks : public Component {
    ENGINE_COMPONENT(TestLinks)
    TestLink main;
    std::vector<TestLink> links;
    void Fields(FieldVisitor& v) override {
        Field(v, "main", main);
        Field(v, "links", links);
    }
};

class RecordFieldTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The sources below name TestLinks as a component type, so it has to be registered before
        // a template is built.
        ComponentRegistry::Register<TestLinks>();
    }
};

TEST_F(RecordFieldTest, NestedFieldsAndTheirReferencesLoadAndDumpBack) {
    // Every field is written out, even where it has its default, because the dump is compared with
    // this source as a whole. References are paths from the object that holds the component, and
    // "." is that object itself.
    const json source = json::parse(R"({
      "name": "L", "tag": "Untagged", "active": true, "layer": 0,
      "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
      "components": [{"type": "TestLinks",
        "main": {"label": "m", "weight": 2, "target": "A", "extra": ["B", "A"]},
        "links": [{"label": "x", "weight": 0.5, "target": "B", "extra": []},
                  {"label": "y", "weight": 3, "target": ".", "extra": ["A"]}]}],
      "children": [
        {"name": "A", "tag": "Untagged", "active": true, "layer": 0, "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]},
        {"name": "B", "tag": "Untagged", "active": true, "layer": 0, "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]}]})");
    const TemplateResult result = BuildTemplate(source, "links.json");
    ASSERT_TRUE(result.ok()) << result.errors[0];
    const Object& root = *result.root;
    const auto* links = root.GetComponent<TestLinks>();
    const Object* a = root.FindChild("A");
    const Object* b = root.FindChild("B");
    EXPECT_EQ(links->main.label, "m");
    EXPECT_EQ(links->main.target.Get(), a);
    ASSERT_EQ(links->main.extra.size(), 2u);
    EXPECT_EQ(links->main.extra[0].Get(), b);
    ASSERT_EQ(links->links.size(), 2u);
    EXPECT_EQ(links->links[0].target.Get(), b);
    EXPECT_EQ(links->links[1].target.Get(), &root);
    EXPECT_EQ(links->links[1].extra[0].Get(), a);
    // Comparing JSON objects ignores the order of their keys, but a missing or additional field
    // makes them differ.
    EXPECT_EQ(DumpObject(root), source) << DumpObject(root).dump(2);

    // A copy's nested references point into the copy.
    Scene scene;
    // The handles in the template point to its own A, B and root. Instantiate has to redirect each
    // one, including those inside records and lists, or the copy would still refer to the
    // template.
    const Object* copy = scene.Instantiate(root);
    const auto* copied = copy->GetComponent<TestLinks>();
    EXPECT_EQ(copied->main.target.Get(), copy->FindChild("A"));
    // The "." reference follows too, from the template's root to the copy itself.
    EXPECT_EQ(copied->links[1].target.Get(), copy);
    EXPECT_EQ(copied->links[1].extra[0].Get(), copy->FindChild("A"));
}

TEST_F(RecordFieldTest, ProblemsInsideARecordNameTheNestedField) {
    const json source = json::parse(R"({"name": "L", "components": [{"type": "TestLinks",
        "main": {"weight": "heavy", "nope": 1},
        "links": [{"label": "ok"}, 7, {"target": "Missing"}]}]})");
    const TemplateResult result = BuildTemplate(source, "bad.json");
    // Compared without regard to order. The 7 in the list does not shift the entry after it, which
    // is still reported as links[2], its place in the source.
    EXPECT_THAT(result.errors, ::testing::UnorderedElementsAre(
                                   R"(bad.json: L: components[0].main.weight: expected a number, got "heavy")",
                                   "bad.json: L: components[0].main.nope: unknown field",
                                   "bad.json: L: components[0].links[1]: expected an object, got 7",
                                   R"(bad.json: L: components[0].links[2].target: no object at "Missing" under L)"));
    // Errors do not prevent the object from being built, so a caller has to look at the errors and
    // not just at whether a root exists.
    ASSERT_TRUE(result.root);
    EXPECT_EQ(result.root->GetComponent<TestLinks>()->main.weight, 1);  // bad values keep the default
}

}  // namespace
}  // namespace engine
