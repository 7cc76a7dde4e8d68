/*
 * The link between transforms and bodies is checked in both directions: a step writes simulated
 * motion into transforms, and a transform changed by code moves the body or shape at the next
 * step. Most tests build objects through the fixture, step a known number of frames and compare
 * with a closed formula or a placed position. Two tests make their own runtime to check how many
 * steps a frame yields, for a long frame in a windowed runtime and for a time scale of zero. The
 * last one checks that a copied object gets a body and shapes of its own.
 */
#include "engine/physics/physics_world.h"

#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

// Semi-implicit Euler from rest: after n steps of dt the body has fallen g dt² n(n+1)/2.
float FallAfter(int steps) { return 9.81f * steps * (steps + 1) / (2.0f * 3600.0f); }

TEST_F(PhysicsTest, DynamicBodyFallsWithGravityAndWritesItsTransform) {
    Object* o = Make("Ball", {2, 10});
    // Make places objects at z = 0, so the position is set again to give the body a depth that the
    // simulation must not overwrite.
    o->transform().SetPosition({2, 10, 3});
    Body(o, RigidbodyType2D::Dynamic);
    Circle(o, 0.5f);
    Step(60);
    // FallAfter(60) is 9.81 * 60 * 61 / 7200, about 4.987, so the ball ends near y = 5.013. The
    // continuous formula would give 4.905, which is outside the tolerance.
    EXPECT_NEAR(o->transform().position().y, 10 - FallAfter(60), 1e-3f);
    EXPECT_FLOAT_EQ(o->transform().position().x, 2);
    EXPECT_FLOAT_EQ(o->transform().position().z, 3) << "drawing order is kept";
    EXPECT_NEAR(o->GetComponent<Rigidbody2D>()->velocity().y, -9.81f, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodyStartsFallingWhenSwitchedToDynamic) {
    Object* o = Make("Hand", {0, 5});
    auto* rb = Body(o, RigidbodyType2D::Kinematic);
    Box(o, {1, 1});
    Step(30);
    // Half a second as a kinematic body leaves the height unchanged, so the fall measured below
    // starts from rest at 5.
    EXPECT_FLOAT_EQ(o->transform().position().y, 5);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetGravityScale(2);
    Step(30);
    // FallAfter(30) is about 1.267; doubled by the gravity scale it leaves the hand near y =
    // 2.466.
    EXPECT_NEAR(o->transform().position().y, 5 - 2 * FallAfter(30), 1e-3f);
}

TEST_F(PhysicsTest, TransformSetByCodeMovesTheBody) {
    Object* dyn = Make("Dynamic", {0, 0});
    auto* rbDyn = Body(dyn, RigidbodyType2D::Dynamic);
    // Without gravity the dynamic body stays exactly where the transform puts it, so any
    // difference comes from the hand-over itself.
    rbDyn->SetGravityScale(0);
    Box(dyn, {1, 1});
    Object* kin = Make("Kinematic", {0, 5});
    auto* rbKin = Body(kin, RigidbodyType2D::Kinematic);
    Box(kin, {1, 1});
    Step();
    dyn->transform().SetPosition({7, 3, 0});
    kin->transform().SetPosition({-4, 5, 0});
    kin->transform().SetRotation(30);
    Step();
    EXPECT_NEAR(rbDyn->position().x, 7, 1e-5f);
    EXPECT_NEAR(rbDyn->position().y, 3, 1e-5f);
    EXPECT_NEAR(rbKin->position().x, -4, 1e-5f);
    EXPECT_NEAR(rbKin->rotation(), 30, 1e-4f);
    EXPECT_FLOAT_EQ(kin->transform().position().x, -4);

    // Read back by other code before the step: still a change the body must follow.
    kin->transform().SetPosition({2, 2, 0});
    (void)kin->transform().position();
    Step();
    EXPECT_NEAR(rbKin->position().x, 2, 1e-5f);
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsMovedUnderABodyOrOnTheirOwn) {
    Object* body = Make("Platform", {0, 0});
    Body(body, RigidbodyType2D::Kinematic);
    Object* part = Make("Spike", {1, 0}, body);
    auto* spike = Circle(part, 0.25f);
    Object* wall = Make("Wall", {5, 0});
    auto* wallBox = Box(wall, {1, 1});
    Step();
    // The spike's circle belongs to the platform's body, which does not move. Only the child's
    // local offset changes, and the shape has to be placed anew on that body.
    part->transform().SetLocalPosition({2, 0, 0});
    wall->transform().SetLocalScale({3, 1, 1});
    Step();
    EXPECT_TRUE(spike->OverlapPoint({2, 0}));
    EXPECT_FALSE(spike->OverlapPoint({1, 0}));
    // Scaled by 3, the wall covers x from 3.5 to 6.5; at its old width it ended at 5.5, so 6.2 is
    // inside only if the scale reached the shape.
    EXPECT_TRUE(wallBox->OverlapPoint({6.2f, 0}));
}

TEST_F(PhysicsTest, MovePositionReachesTheTargetWithinOneStepAndStopsThere) {
    Object* o = Make("PointMove", {0, 0});
    auto* rb = Body(o, RigidbodyType2D::Kinematic);
    Circle(o, 0.2f);
    Step();
    rb->MovePosition({1.5f, -0.5f});
    rb->MoveRotation(20);
    EXPECT_FLOAT_EQ(o->transform().position().x, 0) << "a kinematic move is not a teleport";
    Step();
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, -0.5f, 1e-4f);
    EXPECT_NEAR(o->transform().rotation(), 20, 1e-3f);
    // The velocity must be back at zero after the move, or the five steps that follow would carry
    // the body past its target.
    EXPECT_EQ(rb->velocity(), Vec2{});
    Step(5);
    EXPECT_NEAR(o->transform().position().x, 1.5f, 1e-4f);
    // Further than Box2D lets a body travel in one step: still there after the step.
    rb->MovePosition({40, 0});
    Step();
    EXPECT_NEAR(o->transform().position().x, 40, 1e-4f);
}

TEST_F(PhysicsTest, ChildBodiesLandWhereTheirBodiesAreWhateverTheOrderOfCreation) {
    // The child is made first, so a naive write order would move it again with its parent.
    Object* parent = Make("Torso", {0, 10});
    Object* child = Make("Head", {0, 11}, parent);
    Body(child, RigidbodyType2D::Dynamic)->SetGravityScale(0);
    child->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    Circle(child, 0.3f);
    // The parent falls while the child moves sideways. Writing the parent's transform carries the
    // child's along, which must not be taken for a move made by code.
    Body(parent, RigidbodyType2D::Dynamic);
    Box(parent, {1, 1});
    // In 20 steps the parent falls about 0.57, far more than the tolerance, so a child dragged
    // along with it would be noticed.
    Step(20);
    const Vec2 body = child->GetComponent<Rigidbody2D>()->position();
    EXPECT_NEAR(child->transform().position().x, body.x, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, body.y, 1e-4f);
    EXPECT_NEAR(body.y, 11, 1e-4f) << "the child has no gravity: only a false teleport would move it down";
}

TEST(PhysicsWindowed, ALongFrameRunsAtMostThreeSteps) {
    Runtime runtime(RuntimeDef{.headless = false});
    auto& physics = runtime.AddSystem(std::make_unique<PhysicsWorld>());
    // Two seconds would be 120 steps of 1/60; the frame runs three and drops the rest.
    runtime.Frame(2.0);
    EXPECT_EQ(physics.stepCount(), 3);
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(physics.stepCount(), 4) << "the dropped time is not replayed";
}

TEST(PhysicsTimeScale, NoStepAtTimeScaleZero) {
    Runtime runtime;
    auto& physics = runtime.AddSystem(std::make_unique<PhysicsWorld>());
    Time::SetTimeScale(0);
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(physics.stepCount(), 0);
    // The time scale is global and outlives this runtime, so it is set back for the tests that
    // follow.
    Time::SetTimeScale(1);
}

TEST_F(PhysicsTest, InstantiatedCopyGetsItsOwnBodyAndShapes) {
    Object* o = Make("Crate", {0, 3});
    auto* rb = Body(o, RigidbodyType2D::Dynamic);
    auto* box = Box(o, {1, 1});
    Object* copy = runtime.scene().Instantiate(*o, Vec3{5, 3, 0});
    auto* rb2 = copy->GetComponent<Rigidbody2D>();
    auto* box2 = copy->GetComponent<BoxCollider2D>();
    // The copy has its body before any step, and it must be a different one from the original's.
    ASSERT_NE(rb2->body(), nullptr);
    EXPECT_NE(rb2->body(), rb->body());
    // Each box must hang on the body of its own object; a copied pointer would tie the new box to
    // the original crate.
    EXPECT_EQ(box2->attachedRigidbody(), rb2);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(box2->size(), (Vec2{1, 1}));
    Step();
    EXPECT_NEAR(copy->transform().position().x, 5, 1e-5f);
}

}  // namespace
}  // namespace engine::test
