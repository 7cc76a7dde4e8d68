// The character as a whole: arm grades with their material, face and scream; the drop past the limit
// and what it switches; the delayed drop on two finish nodes; the trap-hit face; arms drawn to the
// hands; the head turning; and the physical hang and fall of the prefab.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/sound_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/character/character_fixture.h"

namespace character_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// The fixture puts the right node at 1.2, so the hands start 2.4 apart with the middle at x = 0.
constexpr Vec2 kLeft{-1.2f, 0};
/// Hip to knee and knee to ankle in the prefab, world units.
constexpr float kLegLength = 0.46f;

class PlayerTest : public CharacterFixture {
protected:
    void SetUp() override {
        player = MakeCharacter(kLeft, {1.2f, 0});
        // One frame lets the components start before a test touches them.
        Frames(1);
    }
    /// Holds the hands `fraction` × L apart (the right node moves, its hand is pinned to it) for two frames.
    void HoldApart(float fraction) {
        // The limit is read anew on each call, so a test that changes scaleArmLength must do so
        // before calling this. The left node stays put, which makes the distance between the nodes
        // exactly the fraction times the limit.
        rightNode_->transform().SetPosition(Vec3(kLeft.x + fraction * game_->GetLimitArmLength(), kLeft.y, 0));
        Frames(2);
    }
    engine::Rigidbody2D* Body(engine::Handle<engine::Object>& part) {
        return part->GetComponent<engine::Rigidbody2D>();
    }
    const std::string& HeadAnimation() const { return player->skeletonHead->GetCurrentAnimationName(); }
    std::shared_ptr<engine::Sprite> Face() const {
        return player->skeletonHead->object().FindChild("Face")->GetComponent<engine::SpriteRenderer>()->sprite;
    }

    PlayerController* player = nullptr;
};

TEST_F(PlayerTest, GradesPickMaterialAndFaceAndFollowTheDoubledLimitAfterARevive) {
    ASSERT_EQ(player->materials.size(), 2u);
    struct Case {
        float fraction;
        int scale;
        ArmState state;
        const char* head;
    };
    // Grades depend on the fraction of the current limit, not on the distance itself. With scale 2
    // the limit is twice as long, so 0.97 × 0.5 of it is the distance that gave the last warning
    // at scale 1, and it now grades as NORMAL.
    const Case cases[] = {
        {0.5f, 1, ArmState::NORMAL, "Idle_1"},
        {0.85f, 1, ArmState::WARNING_1, "Warning_1"},
        {0.97f, 1, ArmState::WARNING_2, "Warning_2"},
        {0.97f * 0.5f, 2, ArmState::NORMAL, "Idle_1"},  // the same distance after a revive
        {0.9f, 2, ArmState::WARNING_1, "Warning_1"},
    };
    std::shared_ptr<engine::Sprite> lastFace;
    for (const Case& c : cases) {
        game_->scaleArmLength = c.scale;
        HoldApart(c.fraction);
        EXPECT_EQ(player->armState, c.state) << c.fraction << " of L × " << c.scale;
        EXPECT_EQ(HeadAnimation(), c.head);
        // Entry 0 is the normal material; both warning grades share entry 1, and the two arms use
        // the same one.
        const auto& expected = player->materials[c.state == ArmState::NORMAL ? 0 : 1];
        EXPECT_EQ(player->leftRenderer->material, expected);
        EXPECT_EQ(player->rightRenderer->material, expected);
        const auto face = Face();
        // Three changes are compared: Idle_1 to Warning_1, Warning_1 to Warning_2, and Idle_1 to
        // Warning_1 again. The step back to NORMAL is left out.
        if (lastFace && c.state != ArmState::NORMAL) {
            EXPECT_NE(face, lastFace) << "each grade has its own face";
        }
        lastFace = face;
    }
}

TEST_F(PlayerTest, ScreamsOnEachEntryIntoTheLastWarning) {
    SoundManager* sound = SoundManager::Instance();
    // With a single scream in the list, the clip name in the log is known whichever entry is
    // picked.
    sound->screamSounds.resize(1);
    sound->screamSounds[0].Set(engine::LoadAudioClip("Sounds/Sfx/scream_aah"));
    ASSERT_TRUE(sound->screamSounds[0].clip);
    // Plays are counted from trace lines, so the trace has to be on before the first move. It is
    // switched off again so that later output is not flooded.
    engine::Log::EnableTrace("audio");
    // The scream belongs to the change of grade, not to the grade. 0.97 enters the last warning,
    // 0.98 stays in it, 0.9 leaves it, the next 0.97 enters again and the last one stays: two
    // entries, two screams.
    for (float f : {0.97f, 0.98f, 0.9f, 0.97f, 0.97f}) HoldApart(f);
    engine::Log::DisableAllTraces();
    EXPECT_EQ(log_.Count("audio play scream_aah"), 2);
}

TEST_F(PlayerTest, OverstretchedArmsLetGoOnceAndKeepBeingGraded) {
    // The two distances bracket the limit at which the arms let go, which lies between 1.19 and
    // 1.21 times L.
    HoldApart(1.19f);
    EXPECT_FALSE(player->IsDropping());
    HoldApart(1.21f);
    EXPECT_TRUE(player->IsDropping());
    EXPECT_EQ(CountLogged("Nhan vat drop"), 1);
    Frames(30);
    EXPECT_EQ(CountLogged("Nhan vat drop"), 1) << "no second drop by distance while falling";
    // Point 1 is the hand end of the arm. It has to change from one frame to the next, because the
    // hand is now falling instead of being pinned to its node.
    const Vec3 before = player->leftRenderer->GetPosition(1);
    Frames(1);
    EXPECT_NE(player->leftRenderer->GetPosition(1), before) << "the arms are still drawn while falling";
}

TEST_F(PlayerTest, DropMakesOnlyPlayerBodiesDynamicAndStraightensTheLegs) {
    player->DropCharacter();
    int playerBodies = 0;
    // The list mixes three kinds of bodies, told apart by tag: Player bodies fall with a gravity
    // scale of 2, Hand bodies with 5, and the others must not be released at all.
    for (const auto& h : player->RigidBodies()) {
        engine::Rigidbody2D* rb = h.Get();
        ASSERT_NE(rb, nullptr);
        const std::string& tag = rb->object().tag();
        if (tag == "Player") {
            ++playerBodies;
            EXPECT_FALSE(rb->isKinematic()) << rb->object().name();
            EXPECT_FLOAT_EQ(rb->gravityScale(), 2) << rb->object().name();
        } else if (tag == "Hand") {
            EXPECT_FALSE(rb->isKinematic());
            EXPECT_FLOAT_EQ(rb->gravityScale(), 5);
        } else {
            EXPECT_TRUE(rb->isKinematic()) << rb->object().name() << ": the drag points stay kinematic";
        }
    }
    // The count keeps the loop honest: if the tags were lost, the Player branch would not run and
    // its checks would pass unnoticed.
    EXPECT_EQ(playerBodies, 8) << "body, head, two upper legs, two lower legs, two feet";
    EXPECT_TRUE(player->bodyBoxCollider2D->enabled());
    // The handle is held by reference because Body takes a non-const one; a copy inside a const
    // Leg could not be passed to it.
    struct Leg {
        engine::Handle<engine::Object>& part;
        float rotation;
        bool hinged;
    };
    // The two sides mirror each other: upper legs turn to 25 and -25 degrees, lower legs hang
    // straight at 0. Only the lower legs are checked for released hinge limits, so that the joint
    // does not fight the forced angle.
    for (const Leg leg : {Leg{player->rightUpperLeg, 25, false}, Leg{player->rightLowerLeg, 0, true},
                          Leg{player->leftUpperLeg, -25, false}, Leg{player->leftLowerLeg, 0, true}}) {
        EXPECT_NEAR(Body(leg.part)->rotation(), leg.rotation, 1e-4f) << leg.part->name();
        EXPECT_TRUE(Body(leg.part)->freezeRotation());
        if (leg.hinged) {
            EXPECT_FALSE(leg.part->GetComponent<engine::HingeJoint2D>()->useLimits());
        }
    }
    for (auto* side : {&player->rightUpperLeg, &player->leftUpperLeg}) {
        // The turned upper leg still meets its lower leg at the knee, and that one its foot.
        engine::Object* upper = side->Get();
        engine::Object* lower = side == &player->rightUpperLeg ? player->rightLowerLeg.Get() : player->leftLowerLeg.Get();
        engine::Object* foot = side == &player->rightUpperLeg ? player->rightFoot.Get() : player->leftFoot.Get();
        // The lower end of a leg part is kLegLength down its own axis. An upper leg turned by 25
        // degrees has its knee about 0.19 to the side of the hip and 0.42 below it, so the lower
        // leg and the foot have to be moved along with the turn, or the leg comes apart.
        const Vec2 kneeEnd = upper->transform().TransformPoint({0, -kLegLength});
        const Vec2 ankleEnd = lower->transform().TransformPoint({0, -kLegLength});
        EXPECT_NEAR(Vec2::Distance(kneeEnd, lower->transform().position().xy()), 0, 0.02f) << upper->name();
        EXPECT_NEAR(Vec2::Distance(ankleEnd, foot->transform().position().xy()), 0, 0.02f) << lower->name();
    }
    EXPECT_FALSE(Body(player->rightFoot)->freezeRotation()) << "feet wait for the first touch";
    // Called directly here in place of a landing. The feet are frozen by this call and not by the
    // drop itself.
    player->FixFoot();
    EXPECT_TRUE(Body(player->rightFoot)->freezeRotation());
    EXPECT_FALSE(player->leftFoot->GetComponent<engine::HingeJoint2D>()->useLimits());
}

TEST_F(PlayerTest, FeetIgnoreTouchesBeforeTheDrop) {
    // Before a drop this call must change nothing, or a foot brushing something while the
    // character hangs would go stiff.
    player->FixFoot();
    EXPECT_FALSE(Body(player->leftFoot)->freezeRotation());
}

TEST_F(PlayerTest, FallingCharacterLandsOnItsStraightenedFeet) {
    engine::Object* ground = runtime_.scene().CreateObject("Ground", level_);
    ground->transform().SetPosition(Vec3(0, -6, 0));
    // The box is 1 high and centred on y = -6, so its top is at -5.5, the height expected of the
    // landed foot below.
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({8, 1});
    const float startY = Body(player->rightFoot)->position().y;
    player->DropCharacter();
    Frames(90);
    engine::Rigidbody2D* foot = Body(player->rightFoot);
    EXPECT_LT(foot->position().y, startY - 2.5f) << "it fell";
    EXPECT_NEAR(foot->position().y, -5.5f, 0.3f) << "and stands on the ground";
    EXPECT_TRUE(foot->freezeRotation()) << "the landing straightened the feet";
    EXPECT_NEAR(foot->rotation(), 0, 1e-3f);
    const float torso = player->body->transform().rotation();
    // The remainder folds whole turns away, so a torso at 355 degrees counts as -5 and not as far
    // off upright.
    EXPECT_LT(std::abs(std::remainder(torso, 360.0f)), 15.0f) << "upright";
}

TEST_F(PlayerTest, TwoFinishNodesHangForTheDelayThenDrop) {
    player->CheckAutoReleaseHand();
    EXPECT_FALSE(player->IsDropping()) << "normal nodes do not count";

    // The type is changed on the live node, so each call to CheckAutoReleaseHand has to read it
    // afresh. One finish node alone must not start the countdown.
    leftNode_->nodeType = NodeType::Finish;
    player->CheckAutoReleaseHand();
    EXPECT_FALSE(player->IsDropping()) << "both hands must be on finish nodes";

    rightNode_->nodeType = NodeType::Finish;
    player->CheckAutoReleaseHand();
    EXPECT_TRUE(player->IsDropping()) << "marked at once: touches stop and hands stop pinning";
    // IsDropping turns true when the countdown starts, while the log line marks the real drop.
    // Nothing after 89 frames and a line after 91 bracket a delay of 90 frames, 1.5 s at 60 frames
    // a second.
    Frames(89);
    EXPECT_FALSE(Logged("Nhan vat drop"));
    Frames(2);
    EXPECT_TRUE(Logged("Nhan vat drop"));
}

TEST_F(PlayerTest, TrapHitRestartsTheHitFaceEveryFrameUntilRevived) {
    player->HandleHitTrap();
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_EQ(HeadAnimation(), "Hit_Trap_2");
        // The bound leaves room for one frame of progress. An animation that kept running would
        // pass it within the three frames.
        EXPECT_LT(player->skeletonHead->AnimationState().GetCurrent(0)->TrackTime(), 1.5 / 60.0)
            << "started anew each frame";
        EXPECT_EQ(Face()->name, "Character/Face_Hit_A") << "so it holds its first, knocked-out face";
    }
    player->OnRevive();
    // Reviving lifts the hit state, and the face is graded again on the next frame. The arms are
    // well within the limit here, so it returns to idle.
    Frames(1);
    EXPECT_EQ(HeadAnimation(), "Idle_1");
}

TEST_F(PlayerTest, ArmsRunFromTheShouldersToTheHandsAndTurnTheHands) {
    Frames(30);
    // Both ends are read just before UpdateArm is called by hand, with no frame in between, so the
    // drawn points can be compared exactly.
    const Vec3 shoulder = player->body->transform().position();
    const Vec3 end = player->nodeLeftHand->transform().position();
    player->UpdateArm();
    engine::LineRenderer* line = player->leftRenderer.Get();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), shoulder);
    EXPECT_EQ(line->GetPosition(1), end);
    engine::EdgeCollider2D* edge = player->leftEdgeCollider2D.Get();
    EXPECT_TRUE(edge->enabled());
    EXPECT_EQ(edge->transform().position().xy(), Vec2(0, 0)) << "world points need an unmoved collider";
    ASSERT_EQ(edge->points().size(), 2u);
    EXPECT_EQ(edge->points()[0], shoulder.xy());
    EXPECT_EQ(edge->points()[1], end.xy());

    HandController* hand = player->GetLeftHandController();
    const Vec2 away = (hand->transform().position().xy() - shoulder.xy()).Normalized();
    // The hand's own up direction in world space: the point one unit up its axis minus its
    // position. A dot product above 0.97 with the arm's direction allows about 14 degrees of
    // error.
    const Vec2 up = hand->transform().TransformPoint({0, 1}) - hand->transform().position().xy();
    EXPECT_GT(Vec2::Dot(up, away), 0.97f) << "the hand points away from the body";

    // Within deltaRotate of the shoulder the hand keeps its orientation.
    hand->SetHandToPos(shoulder.xy() + Vec2(0.1f, 0.3f));
    const float before = hand->transform().rotation();
    // The offset (0.1, 0.3) is about 0.32 long. Beyond deltaRotate the hand would be right to
    // turn, so the test stops here if the hand point did not come close enough.
    ASSERT_LE(Vec2::Distance(player->nodeLeftHand->transform().position().xy(), shoulder.xy()), player->deltaRotate);
    player->UpdateArm();
    EXPECT_FLOAT_EQ(hand->transform().rotation(), before);
}

TEST_F(PlayerTest, HeadLooksTowardTheMovingHand) {
    engine::SkeletonAnimation* head = player->skeletonHead.Get();
    player->HeadFolowMovingHand(player->GetLeftHandController());
    // The head is turned by mirroring it: x scale -1 for the left hand and 1 for the right, with y
    // and z left at 1.
    EXPECT_EQ(head->transform().localScale(), Vec3(-1, 1, 1));
    player->HeadFolowMovingHand(player->GetRightHandController());
    EXPECT_EQ(head->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(PlayerTest, HangsUprightBelowItsHandsAndSwingsBackAfterAMove) {
    Frames(180);
    engine::Rigidbody2D* torso = player->bodyBoxCollider2D->object().GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(torso, nullptr);
    // The hands hold at x = -1.2 and 1.2, so a body at rest hangs midway, at 0. The two height
    // bounds below place it under the nodes, which are at y = 0.
    EXPECT_NEAR(torso->position().x, 0, 0.05f);
    EXPECT_LT(torso->position().y, -0.6f);
    EXPECT_GT(torso->position().y, -1.4f);
    EXPECT_LT(torso->velocity().Length(), 0.05f) << "at rest";
    // Carry the right hand up and across over half a second, then let the body settle.
    for (int i = 1; i <= 30; ++i) {
        // The node moves a little each frame rather than jumping, ending at (2.4, 0.6) after 30
        // steps. The speed is read right after the last step, before the swing can die down.
        rightNode_->transform().SetPosition(Vec3(1.2f + i * 0.04f, i * 0.02f, 0));
        Frames(1);
    }
    EXPECT_GT(torso->velocity().Length(), 0.2f) << "the move swings the body";
    Frames(240);
    EXPECT_LT(std::abs(std::remainder(torso->rotation(), 360.0f)), 5.0f) << "kept upright";
    EXPECT_LT(torso->velocity().Length(), 0.1f) << "and settles";
}

TEST_F(PlayerTest, ItsOwnPartsNeverCollideWithEachOther) {
    std::vector<engine::Collider2D*> colliders;
    player->object().GetComponentsInChildren<engine::Collider2D>(colliders);
    // An empty or short list would let the loops below pass without checking much, so a minimum is
    // required first.
    ASSERT_GE(colliders.size(), 12u);
    engine::PhysicsWorld* world = engine::Physics();
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Starting at i + 1 visits each pair once and skips a collider paired with itself; 12
        // colliders make 66 pairs.
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            EXPECT_TRUE(world->GetIgnoreCollision(*colliders[i], *colliders[j]))
                << colliders[i]->object().name() << " / " << colliders[j]->object().name();
        }
    }
}

}  // namespace
}  // namespace character_test
