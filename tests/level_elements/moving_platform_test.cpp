// Moving platforms in a running game: their leg time and travel, the hands they carry, the pull
// that makes the character let go, and standing still while a revive is offered.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "game/level.h"
#include "level_elements/features/moving_platform.h"
#include "tests/game/game_fixture.h"
#include "tests/support/scoped_ad_front.h"

namespace {

using engine::Vec2;

/// A platform "Lift" from `from` to `to` with its two grab nodes, and the two end points.
std::string Lift(Vec2 from, Vec2 to, float speed, bool noRepeat, bool rightHandOnIt = false) {
    auto at = [](Vec2 p) {
        char text[64];
        std::snprintf(text, sizeof text, "[%g, %g]", static_cast<double>(p.x), static_cast<double>(p.y));
        return std::string(text);
    };
    return R"([{"name": "P0", "position": )" + at(from) + R"(}, {"name": "P1", "position": )" + at(to) + R"(},
        {"prefab": "Prefabs/MovingPlatform", "name": "Lift", "overrides": {"MovingPlatform.pos0": "P0", "MovingPlatform.pos1": "P1",
         "MovingPlatform.speed": )" + std::to_string(speed) + R"(, "MovingPlatform.noRepeat": )" + (noRepeat ? "true" : "false") +
           R"(, "NodeLeft/Node.hasHand": )" + (rightHandOnIt ? "true" : "false") + "}}]";
}

class MovingPlatformTest : public game_test::GameFixture {
protected:
    void Start(game_test::LevelDef def) {
        WriteLevel(def);
        ASSERT_TRUE(StartGame(def.number));
        lift = level()->object().GetComponentInChildren<MovingPlatform>();
        ASSERT_NE(lift, nullptr);
    }
    float X() const { return lift->transform().position().x; }

    MovingPlatform* lift = nullptr;
};

// A leg of length 3 at speed 1.5 takes 2 s, at a constant speed; back and forth returns to the
// start after two legs, a single trip stays at its end.
TEST_F(MovingPlatformTest, TravelsLegsOfDistanceOverSpeedOnceOrBackAndForth) {
    for (bool noRepeat : {false, true}) {
        SCOPED_TRACE(noRepeat ? "once" : "back and forth");
        game_test::LevelDef def = game_test::StandardLevel();
        def.extraChildren = Lift({-1.5f, 3}, {1.5f, 3}, 1.5f, noRepeat);
        Start(def);
        EXPECT_FLOAT_EQ(lift->timeMove, 2);
        EXPECT_NEAR(X(), -1.5f, 0.06f);
        Frames(60);
        EXPECT_NEAR(X(), 0, 0.06f) << "half way after half the leg: no easing";
        Frames(60);
        EXPECT_NEAR(X(), 1.5f, 0.06f);
        Frames(120);
        EXPECT_NEAR(X(), noRepeat ? 1.5f : -1.5f, 0.06f);
        EXPECT_TRUE(lift->isMove);
        TearDown();
        SetUp();
    }
}

// A hand resting on a carried node is on it after every frame; the platform carries it away from
// the other hand until the character lets go, and from then on the hand falls on its own.
TEST_F(MovingPlatformTest, CarriesTheHandOnItsNodeUntilThePullDropsTheCharacter) {
    game_test::LevelDef def;
    def.nodes = {{"N0", {-1, 0}, true}};
    def.rightStart = "Lift/NodeLeft";
    def.extraNodes = {"Lift/NodeLeft", "Lift/NodeRight"};
    def.extraChildren = Lift({0.7f, 0.5f}, {4.7f, 0.5f}, 2, true, true);
    Start(def);
    const Node* node = NodeNamed("NodeLeft");
    const HandController* hand = RightHand();
    const int64_t start = engine::Time::frameCount();
    int64_t dropped = -1;
    for (int f = 0; f < 120 && dropped < 0; ++f) {
        Frames(1);
        if (level()->GetPlayerController()->IsDropping()) {
            dropped = engine::Time::frameCount();
            break;
        }
        ASSERT_LT(Vec2::Distance(hand->transform().position().xy(), node->transform().position().xy()), 1e-4f)
            << "frame " << f << ": the hand lags its node";
    }
    // The hands start 1 apart and part at 2 a second; the character lets go past 1.2 × 3 = 3.6.
    ASSERT_GE(dropped, 0) << "the pull never made the character let go";
    EXPECT_NEAR(static_cast<double>(dropped - start), 78, 3);
    EXPECT_EQ(Count("Nhan vat drop"), 1);
    Frames(30);
    EXPECT_GT(Vec2::Distance(hand->transform().position().xy(), node->transform().position().xy()), 0.5f)
        << "a falling hand is no longer carried";
}

// A hand strikes spikes: the platform stands while the revive is offered; paid by an ad, the revive
// sets it going again from where it stood.
TEST_F(MovingPlatformTest, StandsStillWhileTheReviveIsOfferedAndGoesOnFromThere) {
    testsupport::ScopedAdFront ads(true);
    game_test::LevelDef def = game_test::StandardLevel();
    def.extraChildren = Lift({-3, 4}, {3, 4}, 1, false);
    def.extraChildren.insert(1, R"({"prefab": "Prefabs/Spikes", "name": "Spikes", "position": [-1, 1.6]},)");
    def.levelFields = R"({"traps": ["Spikes"]})";
    Start(def);
    Down({-1, 0});
    Frames(1);
    Move({-1, 1.5f});
    for (int f = 0; f < 30 && !level()->IsCheckingEnd(); ++f) Frames(1);
    ASSERT_TRUE(level()->IsCheckingEnd()) << "the spikes struck";
    Up();
    Frames(2);
    const float stopped = X();
    EXPECT_FALSE(lift->isMove);
    Frames(120);
    EXPECT_FLOAT_EQ(X(), stopped) << "still while the offer is open";
    engine::Button* revive = engine::UI::FindTappable("ButtonRevive");
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(engine::UI::Tap(*revive));
    Frames(2);
    EXPECT_EQ(ads.rewardeds, 1);
    EXPECT_TRUE(lift->isMove);
    EXPECT_NEAR(X(), stopped, 2.5f / 60) << "it goes on from where it stood";
    Frames(30);
    EXPECT_NEAR(std::fabs(X() - stopped), 0.5f, 0.05f);
}

}  // namespace
