/*
 * Runs ChooseFocusNode over a table of candidate nodes with fixed hands and limits. A node must be
 * free and within reach of both hands; among those the nearest to the dragged hand wins, and the
 * result is its index or -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/focus_rule.h"

namespace {

struct FocusCase {
    const char* what;
    std::vector<FocusCandidate> nodes;
    int expected;
};

// The dragged hand at the origin, the other hand at (3, 0); focusDistance 1, other reach 3 + 0.25.
const engine::Vec2 kHand{0, 0}, kOther{3, 0};
// A node at x = -0.25 is exactly 3.25 from the other hand. These values are exact in binary, so
// the boundary rows do not hang on rounding.
const FocusLimits kLimits{1.0f, 3.25f};

TEST(FocusRule, PicksTheNearestFreeNodeBothHandsCanReach) {
    const FocusCase cases[] = {
        {"equal distances: the earlier node wins", {{{0.5f, 0.5f}}, {{0.5f, -0.5f}}}, 0},
        {"a later nearer node replaces an earlier one", {{{0.9f, 0}}, {{0.5f, 0}}}, 1},
        {"exactly focusDistance from the hand is eligible", {{{0, 1}, false}}, 0},
        {"just past focusDistance is not", {{{0, 1.001f}, false}}, -1},
        {"exactly arm limit + slack from the other hand is eligible", {{{-0.25f, 0}}}, 0},
        {"past arm limit + slack from the other hand is not", {{{-0.26f, 0}}}, -1},
        {"a held node is never offered, even the nearest", {{{0.1f, 0}, true}, {{0.9f, 0}, false}}, 1},
        {"the dragged hand's own free node under it is offered", {{{0, 0}, false}, {{0.9f, 0}, false}}, 0},
        {"nothing in reach", {{{0, 5}}, {{-3, 0}}}, -1},
        {"no nodes", {}, -1},
    };
    for (const FocusCase& c : cases) {
        EXPECT_EQ(ChooseFocusNode(c.nodes, kHand, kOther, kLimits), c.expected) << c.what;
    }
}

}  // namespace
