#include <gtest/gtest.h>

#include "character/hand_controller.h"
#include "character/node.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "game/drag_limit.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "tests/game/game_fixture.h"

namespace {

using engine::Vec2;

TEST(DragLimit, ClampsOntoTheCircleOnTheLineTowardTheTarget) {
    const Vec2 anchor{1, 1};
    struct Case {
        Vec2 target, expected;
    } cases[] = {
        {{2, 1}, {2, 1}},          // inside: unchanged
        {{4, 1}, {4, 1}},          // exactly at the limit: unchanged
        {{1, -2}, {1, -2}},        // exactly at the limit, another direction
        {{31, 41}, {2.8f, 3.4f}},  // far along (30, 40): 3 × (0.6, 0.8) from the anchor
        {{-9, 1}, {-2, 1}},
    };
    for (const Case& c : cases) {
        const Vec2 got = ClampToArmLimit(c.target, anchor, 3);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.target.x << "," << c.target.y;
    }
}

class DragTest : public game_test::GameFixture {
protected:
    /// Picks the left hand at its own position and drags the finger far up-left of the right hand.
    /// Returns the drag target; `unclamped` gets the finger less the offset taken at touch down.
    Vec2 DragFarAway(Vec2& unclamped) {
        Down(LeftHand()->transform().position().xy());
        Frames(1);
        const Vec2 finger = RightHand()->transform().position().xy() + Vec2{-30, 40};
        Move(finger);
        Frames(1);
        unclamped = finger - Vec2{controller().deltaX, controller().deltaY};
        return controller().DragTarget();
    }
    /// `target` is on the circle of `radius` around the other hand, on the line toward `toward`.
    void ExpectOnCircleToward(Vec2 target, Vec2 toward, float radius) {
        const Vec2 other = RightHand()->transform().position().xy();
        const Vec2 expected = other + (toward - other).Normalized() * radius;
        EXPECT_NEAR(Vec2::Distance(target, other), radius, 1e-4f);
        EXPECT_NEAR(target.x, expected.x, 1e-4f);
        EXPECT_NEAR(target.y, expected.y, 1e-4f);
    }
};

TEST_F(DragTest, DragTargetStopsExactlyAtTheArmLimitAndDoublesAfterRevive) {
    WriteLevel(game_test::StandardLevel());
    ASSERT_TRUE(StartGame(2));
    Vec2 unclamped;
    ExpectOnCircleToward(DragFarAway(unclamped), unclamped, kLimit);

    // A trap strikes while the finger is still down; the player revives.
    level()->LoseByTrap(nullptr);
    level()->CallbackRevive(true);
    EXPECT_FALSE(controller().isMouseDown) << "the revive clears the touch that was in progress";
    Up();
    Frames(2);

    const Vec2 doubled = DragFarAway(unclamped);
    EXPECT_EQ(controller().currentHandController.Get(), LeftHand()) << "the new touch was accepted";
    ExpectOnCircleToward(doubled, unclamped, 2 * kLimit);

    // The next load sets the limit back.
    controller().OnResetLevel(false);
    EXPECT_FLOAT_EQ(controller().GetLimitArmLength(), kLimit);
}

TEST_F(DragTest, AFingerWithinTheLimitIsFollowedAsIs) {
    WriteLevel(game_test::StandardLevel());
    ASSERT_TRUE(StartGame(2));
    Down({-0.5f, 0.2f});  // 0.5 right of the left hand: the offset is kept
    Frames(1);
    Move({-1.0f, 1.2f});
    Frames(1);
    const Vec2 target = controller().DragTarget();
    EXPECT_NEAR(target.x, -1.5f, 1e-3f);
    EXPECT_NEAR(target.y, 1.0f, 1e-3f);
}

}  // namespace
