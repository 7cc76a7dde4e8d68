// A hand of the character prefab: its dragged look, the chase of its drag point, the glide onto a
// node with its callback, the pin to its node after every frame, the trap-hit look and its body.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/clip_animation.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "tests/character/character_fixture.h"

namespace character_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// Works on the left hand of a character hanging from two nodes, and reads both the hand and the
// separate drag point that it follows.
class HandTest : public CharacterFixture {
protected:
    void SetUp() override {
        player = MakeCharacter({-1.2f, 0}, {1.2f, 0});
        // One frame must pass before the tests start, because the hand's sprites are resolved
        // during it.
        Frames(1);
        hand = player->GetLeftHandController();
    }
    Vec3 HandPos() const { return hand->transform().position(); }
    Vec3 PointPos() const { return hand->GetPointMove()->transform().position(); }

    PlayerController* player = nullptr;
    HandController* hand = nullptr;
};

TEST_F(HandTest, PickUpShowsDraggedLookAndLetsGoOfTheNode) {
    engine::SpriteRenderer* picture = hand->render.Get();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(hand->activeHand && hand->normalHand && hand->hitTraphand) << "sprites resolved on the first frame";
    // Taken before the pick-up, so the scale can be checked both as a 1.15 multiple and as fully
    // restored afterwards.
    const Vec3 rest = picture->transform().localScale();
    EXPECT_FLOAT_EQ(hand->velocity, game_->GetHandVelocity()) << "the follow rate comes from the controller";

    hand->SetActiveHand(true);
    EXPECT_EQ(picture->sprite, hand->activeHand);
    EXPECT_FLOAT_EQ(picture->transform().localScale().x, rest.x * 1.15f);
    EXPECT_FALSE(leftNode_->HasHand()) << "picking a hand up frees its node at once";

    hand->SetActiveHand(false);
    EXPECT_EQ(picture->sprite, hand->normalHand);
    EXPECT_EQ(picture->transform().localScale(), rest);
    EXPECT_FALSE(leftNode_->HasHand()) << "putting it down marks nothing held";
}

// The fraction is velocity times the frame time, capped at 1: 8 gives 8 / 60 = 0.133 of the gap,
// 60 closes it and 200 doesn't overshoot.
TEST_F(HandTest, DragClosesAFixedFractionOfTheGapToWhereThePointIs) {
    struct Case {
        float velocity;
        float fraction;
    };
    for (const Case c : {Case{8, 8.0f / 60.0f}, Case{60, 1}, Case{200, 1}, Case{0, 0}}) {
        hand->SetActiveHand(true);
        hand->SetHandToPos({0, -3});
        // Sets the point apart from the hand after the hand is placed. The gap is then exactly 1
        // along x, so the hand's x equals the fraction closed.
        hand->GetPointMove()->transform().SetPosition(Vec3(1, -3, 0));
        hand->velocity = c.velocity;
        // The hand moves towards the point's old place at x = 1, not towards the new target, which
        // is why its y stays at -3.
        hand->MouseDrag({2, -2});
        EXPECT_NEAR(HandPos().x, c.fraction, 1e-5f) << "velocity " << c.velocity;
        EXPECT_FLOAT_EQ(HandPos().y, -3);
        EXPECT_FLOAT_EQ(PointPos().x, 1) << "the point moves only at the next physics step";
        Frames(1);
        EXPECT_NEAR(PointPos().x, 2, 1e-4f);
        EXPECT_NEAR(PointPos().y, -2, 1e-4f);
    }
}

TEST_F(HandTest, GlideIsLinearOverItsTimeThenCallsBackWithTheNode) {
    hand->SetActiveHand(true);
    hand->SetHandToPos({-2, -1});
    hand->SetCurrentNode(rightNode_);  // not marked held, so no pin interferes with the glide
    rightNode_->SetHasHand(false);
    int calls = 0;
    Node* received = nullptr;
    int64_t calledAt = 0;
    const int64_t start = engine::Time::frameCount();
    // The callback's node is compared with the hand's current node, so that node has to be set
    // before the glide starts.
    hand->MoveTarget({1, 1}, 0.2f, [&](Node* n) {
        ++calls;
        received = n;
        calledAt = engine::Time::frameCount();
        EXPECT_EQ(HandPos(), Vec3(1, 1, 0)) << "exactly on the target when the callback runs";
    });
    EXPECT_EQ(HandPos(), Vec3(-2, -1, 0)) << "the first step runs at once with no progress";
    Frames(6);
    // Six frames are 0.1 s of the 0.2 s glide, so x is -2 + 3 * 0.5 = -0.5.
    EXPECT_NEAR(HandPos().x, -0.5f, 0.01f) << "half way after half the time";
    EXPECT_NEAR(PointPos().x, 1, 1e-4f) << "the drag point went straight to the target";
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, rightNode_);
    // 0.2 s is 12 frames; one more is allowed for rounding in the summed frame times.
    EXPECT_GE(calledAt - start, 12) << "not before the glide time";
    EXPECT_LE(calledAt - start, 13);
}

TEST_F(HandTest, OverlappingGlidesBothCallBackAndADestroyedHandCallsNothing) {
    int calls = 0;
    hand->MoveTarget({0, 1}, 0.2f, [&](Node*) { ++calls; });
    Frames(3);
    // Only 0.05 s of the first glide has passed, so a new glide neither cancels the old one nor
    // swallows its callback.
    hand->MoveTarget({0, 2}, 0.2f, [&](Node*) { ++calls; });
    // A glide without a callback is allowed and must simply end, leaving the count at 2.
    hand->MoveTarget({0, 2}, 0.2f, nullptr);
    Frames(20);
    EXPECT_EQ(calls, 2);

    hand->MoveTarget({0, 1}, 0.2f, [&](Node*) { ++calls; });
    // Destroys the whole character with the glide still pending. `hand` and `player` must not be
    // used after this.
    runtime_.scene().Destroy(&player->object());
    Frames(20);
    EXPECT_EQ(calls, 2) << "a glide ends without its callback when its hand goes";
}

TEST_F(HandTest, RestingHandIsPinnedToItsNodeUntilTheCharacterDrops) {
    // Moves the node and not the hand, so any change in the hand's position comes from the pin
    // during the next frame.
    leftNode_->transform().SetPosition(Vec3(-0.7f, 0.4f, 0.25f));
    Frames(1);
    EXPECT_EQ(HandPos(), Vec3(-0.7f, 0.4f, 0.25f)) << "the pin takes the node's z too";
    EXPECT_EQ(PointPos(), HandPos());

    // The hand still has this node as its current one; clearing the held mark alone is enough to
    // stop the pin.
    leftNode_->SetHasHand(false);
    leftNode_->transform().SetPosition(Vec3(-1, 0, 0));
    Frames(1);
    EXPECT_EQ(HandPos(), Vec3(-0.7f, 0.4f, 0.25f)) << "a hand on a free node is not pinned";

    leftNode_->SetHasHand(true);
    // The node is marked held again, so the dropping flag is the only thing left that can stop the
    // pin.
    player->isDropping = true;
    leftNode_->transform().SetPosition(Vec3(-2, 1, 0));
    Frames(1);
    EXPECT_NE(HandPos().xy(), Vec2(-2, 1)) << "no pin while the character drops";
}

TEST_F(HandTest, TrapHitLookAndItsClip) {
    auto* clip = hand->animation.Get();
    ASSERT_NE(clip, nullptr);
    hand->SetHandHitTrap(true);
    EXPECT_EQ(hand->render->sprite, hand->hitTraphand);
    EXPECT_TRUE(clip->IsPlaying());
    Frames(5);
    EXPECT_NE(hand->transform().localScale(), Vec3(1, 1, 1)) << "the hit clip pulses the hand";
    // Ending the hit stops the clip and resets the scale, but leaves the hit sprite in place until
    // SetActiveHand is called.
    hand->SetHandHitTrap(false);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(hand->transform().localScale(), Vec3(1, 1, 1)) << "and leaves it at its own size";
    EXPECT_EQ(hand->render->sprite, hand->hitTraphand) << "the revive restores the picture through SetActiveHand";
    hand->SetActiveHand(false);
    EXPECT_EQ(hand->render->sprite, hand->normalHand);
}

TEST_F(HandTest, KinematicSwitchSetsGravityOnlyWhenDynamic) {
    engine::Rigidbody2D* rb = hand->rigidbody.Get();
    ASSERT_NE(rb, nullptr);
    ASSERT_TRUE(rb->isKinematic());
    const float gravity = rb->gravityScale();
    // The gravity argument 3 is ignored here because the hand stays kinematic; it counts only in
    // the switch to dynamic below.
    hand->SetRigidBodyKinematic(true, 3);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FLOAT_EQ(rb->gravityScale(), gravity);
    hand->SetRigidBodyKinematic(false, 5);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FLOAT_EQ(rb->gravityScale(), 5);
}

TEST_F(HandTest, RotateHandPointsItsUpAxisAlongTheDirection) {
    // All three directions have length 1, such as (-0.6, 0.8), so they can be compared directly
    // with the unit up vector.
    for (const Vec2 d : {Vec2(1, 0), Vec2(0, -1), Vec2(-0.6f, 0.8f)}) {
        hand->RotateHand(d);
        // Transforming the local point (0, 1) and subtracting the hand's position leaves its up
        // axis in world space.
        const Vec2 up = hand->transform().TransformPoint({0, 1}) - hand->transform().position().xy();
        EXPECT_NEAR(up.x, d.x, 1e-5f);
        EXPECT_NEAR(up.y, d.y, 1e-5f);
    }
}

}  // namespace
}  // namespace character_test
