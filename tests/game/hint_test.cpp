// Hints as the player meets them: level 1 switches them on by itself, each move to another node shows
// the next line, and the hand icon traces the line of the current step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "character/hand_controller.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui.h"
#include "game/hand_tutorial.h"
#include "game/level.h"
#include "tests/game/game_fixture.h"
#include "tests/support/scoped_ad_front.h"

namespace {

using engine::Vec2;

class HintTest : public game_test::GameFixture {
protected:
    /// Level 1 (so its hint starts by itself) with `lines` as its hint lines, loaded and its first
    /// line shown.
    void StartWithHints(std::vector<std::vector<Vec2>> lines) {
        game_test::LevelDef spec = game_test::StandardLevel(1);
        spec.hintLines = std::move(lines);
        WriteLevel(spec);
        ASSERT_TRUE(StartGame(1));
        Frames(30);
        ASSERT_EQ(Count("On Hint step = 0"), 1);
    }
    /// Drags the hand at `from` to `to` and lets go once it has caught up with the finger.
    void DragHand(Vec2 from, Vec2 to) {
        Down(from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            Move(from + (to - from) * (i / 10.0f));
            Frames(1);
        }
        Frames(30);
        Up();
        Frames(1);
    }
    HandTutorial& icon() const { return *level()->handTutorial.Get(); }
    bool Shown(size_t line) const { return level()->listLineHint[line]->object().activeSelf(); }
    /// Which hint lines are shown, in order.
    std::vector<bool> ShownLines() const {
        std::vector<bool> shown;
        for (size_t i = 0; i < level()->listLineHint.size(); ++i) shown.push_back(Shown(i));
        return shown;
    }
};

/// Three short lines: N0 -> N2 (left hand), N1 -> N0 (right hand), N2 -> N1 (left hand).
const std::vector<std::vector<Vec2>> kThreeLines = {{{-1, 0}, {-1, 2}}, {{1, 0}, {-1, 0}}, {{-1, 2}, {1, 0}}};

TEST_F(HintTest, AMoveToAnotherNodeShowsTheNextLineAndAReturnToTheSameNodeDoesNot) {
    StartWithHints(kThreeLines);
    EXPECT_EQ(ShownLines(), (std::vector<bool>{true, false, false}));

    DragHand({-1, 0}, {-1, 0.3f});  // the left hand picked up and put back on its own node
    EXPECT_EQ(Count("On Hint step = 1"), 0) << "a return to the same node is no move";
    EXPECT_EQ(ShownLines(), (std::vector<bool>{true, false, false}));

    DragHand({-1, 0}, {-1, 2});
    EXPECT_EQ(Count("On Hint step = 1"), 1);
    EXPECT_EQ(ShownLines(), (std::vector<bool>{false, true, false})) << "the previous line is hidden";

    DragHand({1, 0}, {-1, 0});
    EXPECT_EQ(ShownLines(), (std::vector<bool>{false, false, true}));
    DragHand({-1, 2}, {1, 0});
    EXPECT_EQ(Count("On Hint step = 3"), 1);
    EXPECT_EQ(ShownLines(), (std::vector<bool>{false, false, false})) << "after the last line none is shown";
}

TEST_F(HintTest, ASecondHintRewardInTheSameLevelChangesNothing) {
    game_test::LevelDef spec = game_test::StandardLevel(2);  // not level 1: hints wait for the reward
    spec.hintLines = kThreeLines;
    WriteLevel(spec);
    ASSERT_TRUE(StartGame(2));
    testsupport::ScopedAdFront ads(true);
    engine::Button* hint = engine::UI::FindTappable("ButtonHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(engine::UI::Tap(*hint));
    ASSERT_EQ(Count("On Hint step = 0"), 1);
    DragHand({-1, 0}, {-1, 2});
    ASSERT_EQ(ShownLines(), (std::vector<bool>{false, true, false}));

    ASSERT_TRUE(engine::UI::Tap(*hint));
    Frames(1);
    EXPECT_EQ(ads.rewardeds, 2);
    EXPECT_EQ(Count("On Hint step = 0"), 1) << "the hints do not start again";
    EXPECT_EQ(ShownLines(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(level()->stepHint, 2);
}

TEST_F(HintTest, ANewStepsTraceReplacesTheOneStillRunning) {
    // Line 0 takes 10 / 8 s to trace, so it is still running when the player makes the first move.
    StartWithHints({{{-1, 0}, {-1, 6}, {-1, 2}}, {{1, 0}, {1, 6}, {1, 2}}});
    DragHand({-1, 0}, {-1, 2});
    ASSERT_EQ(Count("On Hint step = 1"), 1);
    float offLine = 0;
    for (int frame = 0; frame < 70; ++frame) {  // line 1 takes 75 frames
        ASSERT_TRUE(icon().object().activeSelf()) << "the icon vanished " << frame << " frames into line 1";
        offLine = std::max(offLine, std::abs(icon().transform().position().x - 1.0f));
        Frames(1);
    }
    EXPECT_LT(offLine, 1e-4f) << "it moves along line 1 only";
    Frames(10);
    EXPECT_FALSE(icon().object().activeSelf()) << "it hides at the end of line 1";
    EXPECT_NEAR(icon().transform().position().y, 2.0f, 1e-4f);
}

}  // namespace
