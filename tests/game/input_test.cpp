/*
 * Plays touches against a running level 2 and checks which hand they take, where that hand ends up
 * and whether the character falls. Before each test the fixture writes the standard level and
 * starts it, so the bodies begin with the hands held at (-1, 0) and (1, 0). Touches are queued
 * with Down, Move and Up and take effect in the frames run after them, so the frame counts between
 * the calls are part of each scenario. Results are read from the controller's hand references, the
 * level's focus node and the count of "Handle Mouse Down".
 */
#include <gtest/gtest.h>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"
#include "ui/ui_hit_test.h"

namespace {

using engine::Vec2;

class InputTest : public game_test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        WriteLevel(game_test::StandardLevel());
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // with a level that did not start.
        ASSERT_TRUE(StartGame(2));
    }
    // Press and release get a frame each, so the game sees them as two separate steps.
    void Tap(Vec2 at) {
        Down(at);
        Frames(1);
        Up();
        Frames(1);
    }
};

TEST_F(InputTest, TouchExactlyBetweenTheHandsPicksTheLeftOne) {
    Down({0, 0});  // hands at (-1, 0) and (1, 0)
    Frames(1);
    EXPECT_EQ(controller().currentHandController.Get(), LeftHand());
    EXPECT_EQ(controller().otherHandController.Get(), RightHand());
    Up();
    // The released hand needs these frames to settle before the next touch. At x = 0.01 the
    // distances are 1.01 to the left hand and 0.99 to the right, so the tie is just broken.
    Frames(20);
    Down({0.01f, 0});
    Frames(1);
    EXPECT_EQ(controller().currentHandController.Get(), RightHand());
}

TEST_F(InputTest, ATouchThatDoesNotMoveGivesTheHandBackItsNode) {
    Node* n0 = NodeNamed("N0");
    Down(LeftHand()->transform().position().xy());
    Frames(1);
    EXPECT_FALSE(n0->HasHand()) << "picking the hand up lets go of its node";
    EXPECT_EQ(level()->focusNode.Get(), n0) << "so that node is offered at once";
    Up();
    Frames(20);  // the glide
    EXPECT_EQ(LeftHand()->GetCurrentNode(), n0);
    EXPECT_TRUE(n0->HasHand());
    EXPECT_FALSE(level()->GetPlayerController()->IsDropping());
    EXPECT_EQ(Count("Handle Mouse Down"), 1);
}

TEST_F(InputTest, TouchesOnTheUiNeverReachTheHands) {
    UiHitTest::Install([](Vec2) { return true; });
    Tap(LeftHand()->transform().position().xy());
    UiHitTest::Reset();
    // The UI hit test is already reset here, so only the swallowed press can keep the hands from
    // following this move.
    Move({-5, 5});
    Frames(2);
    EXPECT_EQ(Count("Handle Mouse Down"), 0);
    EXPECT_FALSE(controller().currentHandController);
    EXPECT_TRUE(NodeNamed("N0")->HasHand());
}

TEST_F(InputTest, TouchesAreIgnoredWhileATrapHitIsHandledOrAnEndIsSettled) {
    controller().TrapHandler(nullptr);
    Tap({-1, 0});
    EXPECT_EQ(Count("Handle Mouse Down"), 0);
    // The two blocking flags are cleared one after the other, so each is seen to stop a tap while
    // the other is down. The last tap shows that touches count again.
    controller().isHandlingHitTrap = false;
    level()->isCheckingEnd = true;
    Tap({-1, 0});
    EXPECT_EQ(Count("Handle Mouse Down"), 0);
    level()->isCheckingEnd = false;
    Tap({-1, 0});
    EXPECT_EQ(Count("Handle Mouse Down"), 1);
}

TEST_F(InputTest, ReleasingWithNoNodeInReachDropsTheCharacter) {
    Down({1, 0});
    Frames(1);
    RightHand()->SetHandToPos({2.5f, -1.5f});  // carried away from every node
    Move({2.5f, -1.5f});
    Frames(1);
    Up();
    Frames(1);
    EXPECT_TRUE(level()->GetPlayerController()->IsDropping());
    EXPECT_FALSE(NodeNamed("N1")->HasHand()) << "the released hand's old node stays free";
}

TEST_F(InputTest, LosingFocusMidDragEndsTheTouchSoTheNextTouchPicksTheNearerHand) {
    Node* n2 = NodeNamed("N2");
    Down({-1, 0});
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // The finger climbs 0.18 a step and stops at y = 1.8, which is 0.2 short of N2 at (-1, 2).
        // The final distance check therefore proves that the hand was moved onto the node and not
        // just left under the finger.
        Move({-1, 0.18f * i});
        Frames(1);
    }
    Frames(30);  // the hand catches up with the finger
    ASSERT_EQ(level()->focusNode.Get(), n2);
    runtime().SetFocus(false);
    Up();  // the release happens while the app is in the background
    Frames(1);
    runtime().SetFocus(true);
    Frames(1);
    Down({1, 0});
    Frames(1);
    EXPECT_EQ(controller().currentHandController.Get(), RightHand()) << "the finger is on the right hand";
    // One press for each Down: the second is counted as a new touch and not as a continued drag.
    EXPECT_EQ(Count("Handle Mouse Down"), 2);
    Up();
    Frames(20);
    EXPECT_EQ(LeftHand()->GetCurrentNode(), n2) << "the lost release dropped the left hand on the highlighted node";
    EXPECT_TRUE(n2->HasHand());
    EXPECT_LT(Vec2::Distance(LeftHand()->transform().position().xy(), {-1, 2}), 0.05f) << "and it sits on it";
    EXPECT_FALSE(level()->GetPlayerController()->IsDropping());
}

TEST_F(InputTest, ADragFrameAllocatesNothing) {
    Down({-1, 0});
    Frames(1);
    Move({-3, 2});
    Frames(2);
    // The count is taken after the pickup and the first drag frames, so their allocations stay out
    // of it. Calling the drag handler directly leaves out the rest of the frame, and a single
    // allocation in the hundred calls fails the test.
    const uint64_t before = testsupport::AllocationCount();
    for (int i = 0; i < 100; ++i) controller().HandleMouseDrag();
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

}  // namespace
