// The physics components are set up from data through their declared fields, as a level file does.
#include <variant>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

using Value = std::variant<bool, float, Vec2, const char*, HandleBase>;

/// Sets one named field, the way the level loader fills a template.
class SetField final : public FieldVisitor {
public:
    SetField(std::string_view name, Value value) : name_(name), value_(value) {}
    bool done = false;

    void Visit(std::string_view n, bool& v) override { Set(n, v); }
    // Kinds of field that the Value variant cannot hold are passed over. Naming such a field
    // leaves done false, so the Set function below fails its assertion.
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view n, float& v) override { Set(n, v); }
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view n, Vec2& v) override { Set(n, v); }
    void Visit(std::string_view, Vec3&) override {}
    void Visit(std::string_view, Color&) override {}
    // An enum field is given by its label, such as "Kinematic", which is looked up in the names
    // the field carries and stored as the matching number.
    void Visit(std::string_view n, EnumRef& ref) override {
        if (n != name_) return;
        for (const auto& [value, label] : ref.names) {
            if (std::string_view(label) == std::get<const char*>(value_)) ref.value = value;
        }
        done = true;
    }
    void Visit(std::string_view n, HandleRef ref) override {
        if (n != name_) return;
        // Only the id is written, so the one overload serves handles to every component type.
        ref.handle->SetId(std::get<HandleBase>(value_).id());
        done = true;
    }
    void Visit(std::string_view, ListRef) override {}

private:
    template <class T>
    void Set(std::string_view n, T& v) {
        if (n != name_) return;
        // T comes from the field's own type, and std::get throws if the value holds another
        // alternative. A float field therefore needs 0.5f and a Vec2 field a Vec2.
        v = std::get<T>(value_);
        done = true;
    }
    std::string_view name_;
    Value value_;
};

// Offers all of the component's declared fields to the visitor, which acts on the one whose name
// matches. A failed ASSERT_TRUE returns from this helper only; the calling test carries on with
// the failure recorded.
void Set(Component& c, std::string_view name, Value value) {
    SetField v(name, value);
    c.Fields(v);
    ASSERT_TRUE(v.done) << c.TypeName() << " has no field " << name;
}

TEST_F(PhysicsTest, ATemplateSetThroughFieldsBuildsItsBodyAndShape) {
    auto prefab = Object::CreateDetached("Node");
    auto* rb = prefab->AddComponent<Rigidbody2D>();
    Set(*rb, "bodyType", "Kinematic");
    Set(*rb, "gravityScale", 0.5f);
    auto* box = prefab->AddComponent<BoxCollider2D>();
    Set(*box, "size", Vec2{2, 0.5f});
    Set(*box, "isTrigger", true);
    EXPECT_EQ(rb->body(), nullptr) << "a template has no body";

    Object* node = runtime.scene().Instantiate(*prefab, Vec3{3, 4, 0});
    auto* copyBody = node->GetComponent<Rigidbody2D>();
    // The body is there straight after Instantiate, without a step in between.
    ASSERT_NE(copyBody->body(), nullptr);
    EXPECT_EQ(copyBody->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(copyBody->gravityScale(), 0.5f);
    auto* copyBox = node->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(copyBox->isTrigger());
    Step();  // the copy was placed after its shapes were made: they follow at the step
    // A 2 by 0.5 box centred on (3, 4) covers x from 2 to 4 and y from 3.75 to 4.25. The first
    // point is just inside its corner and the second is 0.05 above its top edge.
    EXPECT_TRUE(copyBox->OverlapPoint({3.9f, 4.2f}));
    EXPECT_FALSE(copyBox->OverlapPoint({3, 4.3f}));
}

TEST_F(PhysicsTest, AHingeOfACopiedTreeJoinsTheBodiesOfTheCopy) {
    // Built live (a live component takes field edits only when it makes its body or joint).
    Object* original = Make("Pendulum", {0, 0});
    Object* pivot = Make("Pivot", {0, 0}, original);
    Body(pivot, RigidbodyType2D::Static);
    Object* bob = Make("Bob", {1, 0}, original);
    bob->AddComponent<Rigidbody2D>();
    Set(*bob->AddComponent<BoxCollider2D>(), "size", Vec2{0.5f, 0.5f});
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    // This handle names the original's pivot. Instantiate has to redirect it to the pivot inside
    // the copy, or the copied bob would hang from the original.
    Set(*hinge, "connectedBody", HandleBase(pivot->GetComponent<Rigidbody2D>()->handleId()));
    Set(*hinge, "anchor", Vec2{-1, 0});

    Object* copy = runtime.scene().Instantiate(*original, Vec3{10, 0, 0});
    Object* copyBob = copy->FindChild("Bob");
    auto* copyHinge = copyBob->GetComponent<HingeJoint2D>();
    EXPECT_EQ(copyHinge->connectedBody().Get(), copy->FindChild("Pivot")->GetComponent<Rigidbody2D>());
    Step(45);
    ASSERT_NE(copyHinge->joint(), nullptr);
    // The anchor puts the pivot one unit from the bob's centre, so a bob that swings properly
    // stays at distance 1 from its own pivot, here at (10, 0).
    EXPECT_NEAR(Vec2::Distance(copyBob->transform().position().xy(), {10, 0}), 1, 0.02f);
    EXPECT_LT(copyBob->transform().position().y, -0.5f) << "it swings down";
    // The original still swings about its own pivot at the origin, undisturbed by the copy.
    EXPECT_NEAR(Vec2::Distance(bob->transform().position().xy(), {0, 0}), 1, 0.02f);
}

}  // namespace
}  // namespace engine::test
