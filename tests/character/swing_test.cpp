// The hanging body swings like a body hanging by its arms: a hand dragged to another node and dropped
// there carries the body past its new rest, and it sways back once or twice before it hangs still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody2d.h"
#include "game/level.h"
#include "tests/game/game_fixture.h"

namespace {

using engine::Vec2;

class SwingTest : public game_test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game_test::LevelDef def = game_test::StandardLevel();
        def.nodes.push_back({"N3", {2.2f, 0}});
        WriteLevel(def);
        ASSERT_TRUE(StartGame(2));
        body = level()->GetPlayerController()->object().FindChild("Body")->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        Frames(240);  // hanging still
    }
    /// The body's x and tilt (degrees) every frame for `frames` frames.
    void Record(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            x.push_back(body->position().x);
            tilt.push_back(std::remainder(body->rotation(), 360.0f));
        }
    }

    engine::Rigidbody2D* body = nullptr;
    std::vector<float> x, tilt;
};

TEST_F(SwingTest, AMoveSwingsTheBodyPastItsNewRestAndTheSwingDiesDownQuickly) {
    const float start = body->position().x;
    Down({1, 0});  // the right hand, dragged onto N3 and dropped there
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        Move({1 + 0.12f * i, 0});
        Record(1);
    }
    Record(20);
    Up();
    Record(300);
    ASSERT_EQ(RightHand()->GetCurrentNode(), NodeNamed("N3"));

    const float rest = x.back(), shift = rest - start;
    ASSERT_GT(shift, 0.4f) << "the body follows the hand";
    const float farthest = *std::max_element(x.begin(), x.end());
    EXPECT_GT(farthest - rest, 0.1f * shift) << "it swings past its new rest";
    // The torso leans back as the hand pulls it, then swings forward past the tilt it comes to rest at.
    const float restTilt = tilt.back();
    const auto lean = std::min_element(tilt.begin(), tilt.end());
    const float back = *std::max_element(lean, tilt.end());
    EXPECT_LT(*lean - restTilt, -8.0f);
    EXPECT_GT(back - restTilt, 6.0f) << "a visible swing past its rest";
    // Quickly damped: three seconds after the drop it hangs still.
    const size_t settled = tilt.size() - 120;
    for (size_t i = settled; i < tilt.size(); ++i) {
        ASSERT_LT(std::fabs(tilt[i] - restTilt), 2.0f) << "still swinging " << i - settled << " frames past 3 s";
        ASSERT_LT(std::fabs(x[i] - rest), 0.03f) << "still swaying " << i - settled << " frames past 3 s";
    }
}

}  // namespace
