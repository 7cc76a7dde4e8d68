/*
 * Joint components are exercised on real bodies in a stepped world, and the results are read back
 * through transforms, bodies and the joint components. Each test builds its objects, attaches a
 * joint, runs enough frames for the motion to swing, settle or break off, then compares the pose
 * with a value worked out by hand. The last two tests follow the joint's lifetime instead: it
 * exists only while the bodies it needs exist, and a step makes it once they do.
 */
#include "tests/engine/physics/physics_fixture.h"

#include <algorithm>

namespace engine::test {
namespace {

class PhysicsJoints : public PhysicsTest {
protected:
    /// A 2 m horizontal bar hinged to the world at its left end, free to swing down.
    Object* Pendulum(HingeJoint2D*& hinge) {
        // The bar is centred at x = 1 and is 2 long, so its local left end (-1, 0) lies on the
        // world origin. No connected body is set, which leaves the hinge holding to the world at
        // that point.
        Object* bar = Make("Bar", {1, 0});
        Body(bar, RigidbodyType2D::Dynamic);
        Box(bar, {2, 0.2f});
        hinge = bar->AddComponent<HingeJoint2D>();
        hinge->SetAnchor({-1, 0});
        return bar;
    }
};

TEST_F(PhysicsJoints, HingeLimitsHoldAPendulumWithinItsAngles) {
    HingeJoint2D* hinge = nullptr;
    Object* bar = Pendulum(hinge);
    // The joint angle is the connected side's rotation minus this body's: swinging down (clockwise)
    // raises it, so the upper limit stops the swing at 45 degrees below the horizontal.
    hinge->SetUseLimits(true);
    hinge->SetLimits(-10, 45);
    // Both extremes start at 0, the bar's starting rotation, and are gathered on every step so
    // that a brief overshoot counts as well as the resting pose.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 180; ++i) {
        Step();
        lowest = std::min(lowest, bar->transform().rotation());
        highest = std::max(highest, bar->transform().rotation());
    }
    EXPECT_NEAR(lowest, -45, 3);
    // The lower joint limit of -10 is a body rotation of +10, because the two angles have opposite
    // signs; the 3 degrees are slack.
    EXPECT_LE(highest, 10 + 3);
    EXPECT_NEAR(hinge->jointAngle(), 45, 3);
    const Vec2 pivot = bar->transform().TransformPoint({-1, 0});
    EXPECT_NEAR(pivot.x, 0, 0.02f);
    EXPECT_NEAR(pivot.y, 0, 0.02f);

    hinge->SetUseLimits(false);
    for (int i = 0; i < 60; ++i) {
        Step();
        lowest = std::min(lowest, bar->transform().rotation());
    }
    // Hanging straight down is -90 degrees, far past the old stop at -45, so -80 can only be
    // reached once the limit is gone.
    EXPECT_LT(lowest, -80) << "free again, it swings down";
}

TEST_F(PhysicsJoints, DistanceJointDragsABodyBehindAKinematicMove) {
    Object* hand = Make("Hand", {0, 0});
    auto* handBody = Body(hand, RigidbodyType2D::Kinematic);
    Object* weight = Make("Weight", {0, -2});
    Body(weight, RigidbodyType2D::Dynamic)->SetLinearDrag(3);
    Circle(weight, 0.25f);
    auto* rope = weight->AddComponent<DistanceJoint2D>();
    rope->SetConnectedBody(handBody);
    // Sixty moves of 0.05 carry the hand from x = 0 to x = 3, one target per step, so the weight
    // is dragged and not jerked along.
    for (int i = 1; i <= 60; ++i) {
        handBody->MovePosition({i * 0.05f, 0});
        Step();
    }
    // Four more seconds let the linear drag damp the swing before the resting position is
    // measured.
    Step(240);
    // The test never sets a length: the expected 2 is the separation of the two bodies at the
    // start, (0, 0) to (0, -2).
    EXPECT_NEAR(rope->distance(), 2, 1e-4f);
    EXPECT_NEAR(Vec2::Distance(weight->transform().position().xy(), hand->transform().position().xy()), 2, 0.02f);
    EXPECT_NEAR(weight->transform().position().x, 3, 0.1f) << "hangs below the moved hand";
}

TEST_F(PhysicsJoints, SpringJointSettlesAtItsStretchedLength) {
    Object* hand = Make("Hand", {0, 0});
    auto* handBody = Body(hand, RigidbodyType2D::Kinematic);
    Object* arm = Make("Arm", {0, -1});
    Body(arm, RigidbodyType2D::Dynamic)->SetMass(1);
    Circle(arm, 0.2f);
    auto* spring = arm->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(handBody);
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    Step(300);
    // k = m (2 pi f)^2, sag = m g / k.
    const float k = 1 * (2 * kPi * 2) * (2 * kPi * 2);
    // With m = 1 and f = 2, k is about 157.9, so the sag is 9.81 / 157.9, about 0.062, and the arm
    // rests near y = -1.062. The starting separation of 1 serves as the unstretched length.
    EXPECT_NEAR(arm->transform().position().y, -1 - 9.81f / k, 0.01f);
}

TEST_F(PhysicsJoints, FixedJointKeepsTheRelativePose) {
    Object* a = Make("A", {0, 5});
    Body(a, RigidbodyType2D::Dynamic);
    Box(a, {1, 1});
    Object* b = Make("B", {1, 5.5f});
    Body(b, RigidbodyType2D::Dynamic);
    Box(b, {0.5f, 0.5f});
    b->AddComponent<FixedJoint2D>()->SetConnectedBody(a->GetComponent<Rigidbody2D>());
    a->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
    Step(60);
    // Both bodies fall and turn, so the offset is measured in A's own frame, where it must stay at
    // the starting (1, 5.5 - 5) = (1, 0.5).
    const Vec2 offsetInA = a->transform().InverseTransformPoint(b->transform().position().xy());
    EXPECT_NEAR(offsetInA.x, 1, 0.02f);
    EXPECT_NEAR(offsetInA.y, 0.5f, 0.02f);
    EXPECT_NEAR(b->transform().rotation(), a->transform().rotation(), 0.5f);
}

TEST_F(PhysicsJoints, TargetJointPullsTheAnchorToTheTarget) {
    Object* o = Make("Dragged", {0, 0});
    // Without gravity nothing pulls the box off the target, so it can settle on the point itself
    // and not below it.
    Body(o, RigidbodyType2D::Dynamic)->SetGravityScale(0);
    Box(o, {1, 1});
    auto* target = o->AddComponent<TargetJoint2D>();
    target->SetTarget({3, 1});
    Step(180);
    EXPECT_NEAR(o->transform().position().x, 3, 0.05f);
    EXPECT_NEAR(o->transform().position().y, 1, 0.05f);
}

TEST_F(PhysicsJoints, JointGoesWithEitherBodyAndStaysInert) {
    HingeJoint2D* hinge = nullptr;
    Object* bar = Pendulum(hinge);
    Object* anchor = Make("Anchor", {0, 0});
    hinge->SetConnectedBody(Body(anchor, RigidbodyType2D::Kinematic));
    Step();
    ASSERT_NE(hinge->joint(), nullptr);
    // Destroying the connected body must clear the hinge's joint at once, before another step
    // runs; the later check shows that steps do not make it again.
    runtime.scene().DestroyImmediate(anchor);
    EXPECT_EQ(hinge->joint(), nullptr);
    Step(30);
    EXPECT_EQ(hinge->joint(), nullptr);
    // The bar's centre is 1 from the pivot, so a hinged bar could not get below y = -1. Thirty
    // steps of free fall cover about 1.27.
    EXPECT_LT(bar->transform().position().y, -1) << "falls freely";
    runtime.scene().DestroyImmediate(bar);
    // The object that owns the hinge is gone now, and the world must still be able to step.
    Step();
}

TEST_F(PhysicsJoints, JointWaitsForABodyMadeLater) {
    Object* a = Make("A", {0, 0});
    auto* hinge = a->AddComponent<HingeJoint2D>();  // before its own body exists
    Step();
    EXPECT_EQ(hinge->joint(), nullptr);
    Body(a, RigidbodyType2D::Dynamic);
    Box(a, {1, 1});
    // The joint is made during a step, once the body is there; adding the hinge again is not
    // needed.
    Step();
    EXPECT_NE(hinge->joint(), nullptr);
}

}  // namespace
}  // namespace engine::test
