// The character's small helpers: Balance's shortest turn, LineUpdate's marker, the arm outline and
// the finish look of a grab node.
#include <gtest/gtest.h>

#include <memory>

#include "character/balance.h"
#include "character/line_outline.h"
#include "character/line_update.h"
#include "character/node_look.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/character/character_fixture.h"

namespace character_test {
namespace {

using engine::Vec3;

// The turn is the difference between the angles folded into half a circle, scaled by t and added
// to the start, and the result is not wrapped afterwards. From 350 to 10 the turn is +20, so half
// of it gives 360 rather than 0. From -170 to 170 it is -20, which ends at -190. A target of 765
// counts as 45.
TEST(LerpAngleDegrees, TakesTheShorterWayRound) {
    struct Case {
        float from, to, t, expected;
    };
    for (const Case c : {Case{350, 10, 0.5f, 360}, Case{10, 350, 0.5f, 0}, Case{-170, 170, 1, -190},
                         Case{30, 30, 0.7f, 30}, Case{0, 90, 0.25f, 22.5f}, Case{0, 720 + 45, 1, 45}}) {
        EXPECT_NEAR(LerpAngleDegrees(c.from, c.to, c.t), c.expected, 1e-3f) << c.from << " -> " << c.to;
    }
}

class HelpersTest : public CharacterFixture {};

TEST_F(HelpersTest, BalanceTurnsItsBodyTowardTheTargetEveryFrame) {
    engine::Object* o = runtime_.scene().CreateObject("Plank");
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    o->transform().SetRotation(60);
    auto* balance = o->AddComponent<Balance>();
    balance->rb = rb;
    balance->targetRotation = 0;
    balance->force = 6;  // a tenth of the way per frame
    Frames(2);
    // One step takes 60 to 54; a second would give 48.6, outside the tolerance, so the check pins
    // a single step reaching the body within the two frames.
    EXPECT_NEAR(rb->rotation(), 60 * 0.9f, 0.5f);
    // Without the clamp, a factor above one would throw the body past 0 instead of landing on it.
    balance->force = 1000;  // clamped: the whole way in one frame
    Frames(2);
    EXPECT_NEAR(rb->rotation(), 0, 1e-3f);
}

TEST_F(HelpersTest, LineUpdatePutsTheDotOnItsTargetEachPhysicsTick) {
    engine::Object* dot = runtime_.scene().CreateObject("Dot");
    engine::Object* target = runtime_.scene().CreateObject("Target");
    auto* follow = runtime_.scene().CreateObject("Line")->AddComponent<LineUpdate>();
    follow->dot = dot;
    follow->target = target;
    // The z of 0.5 shows that depth is copied along with x and y.
    target->transform().SetPosition(Vec3(2, -1, 0.5f));
    Frames(2);  // physics ticks reach a component from the frame after its first
    EXPECT_EQ(dot->transform().position(), Vec3(2, -1, 0.5f));
}

TEST_F(HelpersTest, ArmOutlineFollowsTheArmWiderThanIt) {
    PlayerController* player = MakeCharacter();
    Frames(2);
    engine::Object* outline = player->object().FindChild("LeftArmOutline");
    ASSERT_NE(outline, nullptr);
    auto* line = outline->GetComponent<engine::LineRenderer>();
    const engine::LineRenderer* arm = player->leftRenderer.Get();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), arm->GetPosition(0));
    EXPECT_EQ(line->GetPosition(1), arm->GetPosition(1));
    // The width is checked as a sum with the arm's current width, so changing the arm's width
    // alone does not break the test.
    EXPECT_FLOAT_EQ(line->startWidth, arm->startWidth + outline->GetComponent<LineOutline>()->extraWidth);
    EXPECT_LT(line->orderInLayer, arm->orderInLayer) << "drawn behind the arm";
}

TEST_F(HelpersTest, FinishNodesShowTheirOwnLook) {
    // A node has two pictures, the base in nodeRenderer and the ring in render. The type has to
    // change both, so a normal node and a finish node are compared side by side.
    Node* normal = MakeNode({0, 0});
    Node* finish = MakeNode({2, 0}, NodeType::Finish);
    Frames(1);
    EXPECT_EQ(normal->nodeRenderer->sprite->name, "Node/Base");
    EXPECT_EQ(normal->render->sprite->name, "Node/Free");
    EXPECT_EQ(finish->nodeRenderer->sprite->name, "Node/FinishBase");
    EXPECT_EQ(finish->render->sprite->name, "Node/FinishFree");
}

}  // namespace
}  // namespace character_test
