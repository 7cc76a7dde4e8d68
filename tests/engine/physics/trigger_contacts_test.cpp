// Trigger enter, stay and exit for every kind of pair, including those Box2D does not report itself.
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

TEST_F(PhysicsTest, StaticTriggersWithoutBodiesNeverMeet) {
    Object* a = Make("A", {0, 0});
    Box(a, {1, 1}, true);
    auto* log = a->AddComponent<ContactLog>();
    Object* b = Make("B", {0.2f, 0});
    Box(b, {1, 1}, false);
    Step(3);
    EXPECT_TRUE(log->lines.empty());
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

TEST_F(PhysicsTest, TriggerMovedByItsTransformFindsAKinematicBody) {
    // A trap moved by a tween: a static collider without a body, moved through its transform.
    Object* trap = Make("Trap", {5, 0});
    Box(trap, {1, 1}, true);
    auto* log = trap->AddComponent<ContactLog>();
    Object* node = Make("Node", {0, 0});
    Body(node, RigidbodyType2D::Kinematic);
    Circle(node, 0.5f);
    Step(2);
    EXPECT_TRUE(log->lines.empty());
    trap->transform().SetPosition({0.3f, 0, 0});
    Step();
    EXPECT_EQ(log->lines, Lines({"enter Node"}));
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

}  // namespace
}  // namespace engine::test
