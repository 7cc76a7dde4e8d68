#include <gtest/gtest.h>

#include "character/node.h"
#include "game/level.h"
#include "engine/render/line_renderer.h"
#include "character/hand_controller.h"
#include "engine/core/object.h"
#include "game/drag_limit.h"
#include "game/game_controller.h"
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
    /// Returns where the drag point got to; `finger` gets the drag target before the limit (the
    /// finger less the offset taken at touch down).
    Vec2 DragFarAway(Vec2& target) {
        Down(LeftHand()->transform().position().xy());
        Frames(1);
        const Vec2 finger = RightHand()->transform().position().xy() + Vec2{-30, 40};
        target = finger - Vec2{controller().deltaX, controller().deltaY};
        Move(finger);
        Frames(3);
        return LeftHand()->GetPointMove()->transform().position().xy();
    }
    /// The drag point is on the circle of `radius` around the other hand, on the line toward `target`.
    void ExpectOnCircleToward(Vec2 point, Vec2 target, float radius) {
        const Vec2 other = RightHand()->transform().position().xy();
        const Vec2 expected = other + (target - other).Normalized() * radius;
        EXPECT_NEAR(Vec2::Distance(point, other), radius, 1e-3f);
        EXPECT_NEAR(point.x, expected.x, 1e-3f);
        EXPECT_NEAR(point.y, expected.y, 1e-3f);
    }
};

TEST_F(DragTest, DragTargetStopsExactlyAtTheArmLimitAndDoublesAfterRevive) {
    WriteLevel(game_test::StandardLevel());
    ASSERT_TRUE(StartGame(2));
    Vec2 target;
    const Vec2 point = DragFarAway(target);
    ExpectOnCircleToward(point, target, kLimit);

    // A trap strikes while the finger is still down; the player revives.
    level()->LoseByTrap(nullptr);
    level()->CallbackRevive(true);
    EXPECT_FALSE(controller().isMouseDown) << "the revive clears the touch that was in progress";
    Up();
    Frames(2);

    const Vec2 doubled = DragFarAway(target);
    EXPECT_EQ(controller().currentHandController.Get(), LeftHand()) << "the new touch was accepted";
    ExpectOnCircleToward(doubled, target, 2 * kLimit);

    // The next load sets the limit back.
    controller().OnResetLevel(false);
    EXPECT_FLOAT_EQ(controller().GetLimitArmLength(), kLimit);
}

}  // namespace
