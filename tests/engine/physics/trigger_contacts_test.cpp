// Trigger enter, stay and exit for every kind of pair, including those Box2D does not report itself.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/case_name.h"

namespace engine::test {
namespace {

enum class Side { Dynamic, Kinematic, StaticBody, NoBody };

struct TriggerCase {
    const char* name;
    Side mover;
    bool moverTrigger;
    Side still;
    bool stillTrigger;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {
protected:
    Object* MakeSide(const char* name, Vec2 at, Side side, bool trigger) {
        Object* o = Make(name, at);
        switch (side) {
            case Side::Dynamic: Body(o, RigidbodyType2D::Dynamic)->SetGravityScale(0); break;
            case Side::Kinematic: Body(o, RigidbodyType2D::Kinematic); break;
            case Side::StaticBody: Body(o, RigidbodyType2D::Static); break;
            case Side::NoBody: break;
        }
        Box(o, {1, 1}, trigger);
        o->AddComponent<ContactLog>();
        return o;
    }
};

TEST_P(TriggerPairs, EnterOnceStayWhileInsideExitOnce) {
    const TriggerCase& c = GetParam();
    Object* still = MakeSide("Still", {0, 0}, c.still, c.stillTrigger);
    Object* mover = MakeSide("Mover", {-3, 0}, c.mover, c.moverTrigger);
    Step();
    mover->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
    auto* moverLog = mover->GetComponent<ContactLog>();
    auto* stillLog = still->GetComponent<ContactLog>();
    Step(30);  // now overlapping, centred
    EXPECT_EQ(moverLog->lines, Lines({"enter Still"}));
    EXPECT_EQ(stillLog->lines, Lines({"enter Mover"}));
    EXPECT_GT(stillLog->stays, 5);
    Step(40);
    EXPECT_EQ(moverLog->lines, Lines({"enter Still", "exit Still"}));
    EXPECT_EQ(stillLog->lines, Lines({"enter Mover", "exit Mover"}));
    const int stays = stillLog->stays;
    Step(5);
    EXPECT_EQ(stillLog->stays, stays) << "no stay after the exit";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairs,
    ::testing::Values(TriggerCase{"KinematicIntoKinematicTrigger", Side::Kinematic, false, Side::Kinematic, true},
                      TriggerCase{"KinematicTriggerThroughKinematic", Side::Kinematic, true, Side::Kinematic, false},
                      TriggerCase{"KinematicIntoStaticTrigger", Side::Kinematic, false, Side::NoBody, true},
                      TriggerCase{"KinematicTriggerThroughStaticCollider", Side::Kinematic, true, Side::NoBody, false},
                      TriggerCase{"KinematicIntoStaticBodyTrigger", Side::Kinematic, false, Side::StaticBody, true},
                      TriggerCase{"DynamicIntoStaticTrigger", Side::Dynamic, false, Side::NoBody, true},
                      TriggerCase{"DynamicIntoKinematicTrigger", Side::Dynamic, false, Side::Kinematic, true},
                      TriggerCase{"TriggerIntoTrigger", Side::Kinematic, true, Side::Kinematic, true}),
    testsupport::CaseName{});

TEST_F(PhysicsTest, AnEdgeWithoutABodyCrossingAStillTriggerEntersAndExitsOnce) {
    // An arm is an edge redrawn every frame on no body of its own; spikes stand still on none either.
    Object* spikes = Make("Spikes", {0, 0});
    Box(spikes, {1, 1}, true);
    auto* log = spikes->AddComponent<ContactLog>();
    Object* arm = Make("Arm", {0, 0});
    auto* edge = arm->AddComponent<EdgeCollider2D>();
    auto draw = [&](float y) {
        const std::array<Vec2, 2> points{Vec2{-2, y}, Vec2{2, y}};
        edge->SetPoints(points);
    };
    draw(3);
    Step(2);
    EXPECT_TRUE(log->lines.empty());
    for (float y : {2.0f, 1.0f, 0.2f, 0.1f, 0.0f}) {
        draw(y);
        Step();
    }
    EXPECT_EQ(log->lines, Lines({"enter Arm"}));
    draw(-3);
    Step(2);
    EXPECT_EQ(log->lines, Lines({"enter Arm", "exit Arm"}));
}

TEST_F(PhysicsTest, SwitchingBodyTypeInsideATriggerReportsNothingNew) {
    // A hand resting in a switch's trigger lets go: kinematic, then dynamic, still inside.
    Object* sw = Make("Switch", {0, 0});
    Box(sw, {4, 4}, true);
    auto* log = sw->AddComponent<ContactLog>();
    Object* hand = Make("Hand", {0, 1});
    auto* rb = Body(hand, RigidbodyType2D::Kinematic);
    Circle(hand, 0.3f);
    Step(2);
    ASSERT_EQ(log->lines, Lines({"enter Hand"}));
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Step(5);
    EXPECT_EQ(log->lines, Lines({"enter Hand"}));
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({});
    Step(5);
    EXPECT_EQ(log->lines, Lines({"enter Hand"}));
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Step(90);  // falls out of the bottom
    EXPECT_EQ(log->lines, Lines({"enter Hand", "exit Hand"}));
}

/// A static trigger with no body of its own beside a kinematic body, neither touching the other yet.
class TransformMoves : public PhysicsTest {
protected:
    ContactLog* log = nullptr;
    Object* trigger = nullptr;
    Object* kinematic = nullptr;

    void SetUpPair(Vec2 triggerAt, Vec2 triggerSize, const char* name) {
        trigger = Make("Trigger", triggerAt);
        Box(trigger, triggerSize, true);
        log = trigger->AddComponent<ContactLog>();
        kinematic = Make(name, {0, 0});
        Body(kinematic, RigidbodyType2D::Kinematic);
    }
    void ExpectEnterAfter(const std::function<void()>& move) {
        Step(2);
        ASSERT_TRUE(log->lines.empty());
        move();
        Step();
        EXPECT_EQ(log->lines, Lines({(std::string("enter ") + kinematic->name()).c_str()}));
    }
};

TEST_F(TransformMoves, ATriggerMovedByItsTransformFindsAKinematicBody) {
    // A trap moved by a tween: a static collider without a body, moved through its transform.
    SetUpPair({5, 0}, {1, 1}, "Node");
    Circle(kinematic, 0.5f);
    ExpectEnterAfter([&] { trigger->transform().SetPosition({0.3f, 0, 0}); });
}

TEST_F(TransformMoves, AKinematicBarTurnedInPlaceEntersATrigger) {
    // Only the angle changes: a bar swung up reaches a trigger above it, a round hand turning would not.
    SetUpPair({0, 1.5f}, {0.5f, 0.5f}, "Bar");
    Box(kinematic, {4, 0.2f});
    ExpectEnterAfter([&] { kinematic->transform().SetRotation(90); });
}

TEST_F(PhysicsTest, DisablingATriggerSendsExitToTheOtherSide) {
    Object* item = Make("Item", {0, 0});
    auto* trigger = Box(item, {1, 1}, true);
    Object* hand = Make("Hand", {0, 0});
    Body(hand, RigidbodyType2D::Kinematic);
    Circle(hand, 0.3f);
    auto* handLog = hand->AddComponent<ContactLog>();
    Step();
    ASSERT_EQ(handLog->lines, Lines({"enter Item"}));
    trigger->SetEnabled(false);
    Step();
    EXPECT_EQ(handLog->lines, Lines({"enter Item", "exit Item"}));
    trigger->SetEnabled(true);
    Step();
    EXPECT_EQ(handLog->lines, Lines({"enter Item", "exit Item", "enter Item"}));
}

TEST_F(PhysicsTest, AStayReachesTheBodysObjectWhenOnlyOneSideListens) {
    // The item's side has nobody listening to stays; the hand's listener sits on its body's object
    // while its collider is on a child.
    Object* item = Make("Item", {0, 0});
    Box(item, {2, 2}, true);
    Object* hand = Make("Hand", {0, 0});
    Body(hand, RigidbodyType2D::Kinematic);
    auto* log = hand->AddComponent<ContactLog>();
    Circle(Make("Palm", {0, 0}, hand), 0.3f);
    Step(10);
    EXPECT_EQ(log->lines, Lines({"enter Item"}));
    EXPECT_GE(log->stays, 8);
}

/// Switches its own trigger off on the first toucher, as a trap does when it strikes.
class DisarmOnEnter : public Component {
    ENGINE_COMPONENT(DisarmOnEnter)
    std::vector<std::string> heard;
    void OnTriggerEnter2D(Collider2D& other) override {
        heard.push_back(other.object().name());
        object().GetComponent<Collider2D>()->SetEnabled(false);
    }
};

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffStillHearsTheRestOfThatStep) {
    Object* trap = Make("Trap", {5, 0});
    Box(trap, {2, 2}, true);
    auto* disarm = trap->AddComponent<DisarmOnEnter>();
    for (auto [name, y] : {std::pair{"Head", 0.4f}, std::pair{"Foot", -0.4f}}) {
        Object* part = Make(name, {0, y});
        Body(part, RigidbodyType2D::Kinematic);
        Circle(part, 0.3f);
    }
    Step();
    trap->transform().SetPosition({0, 0, 0});  // both parts inside after one step
    Step();
    EXPECT_EQ(disarm->heard.size(), 2u) << "both contacts of the step are heard";
    Step(3);
    EXPECT_EQ(disarm->heard.size(), 2u) << "nothing after the step it went off";
}

}  // namespace
}  // namespace engine::test
