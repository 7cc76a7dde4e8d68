// Every visible body part strikes a trap, whether the trap stands still, is moved by a tween or is a
// kinematic body; a trap strikes once and the level settles one end.
#include <gtest/gtest.h>

#include <algorithm>

#include "character/hand_controller.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "level_elements/traps/trap_normal.h"
#include "tests/level_elements/trap_fixture.h"

namespace trap_test {
namespace {

enum class Mover { Still, Tween, Kinematic };

struct StrikeCase {
    const char* name;
    const char* part;      ///< the body part's object, as the log names it
    engine::Vec2 at;       ///< a point of that part only, on the hanging character
    engine::Vec2 from;     ///< where a moving trap starts, clear of the character
    Mover mover;
};

class TrapStrikes : public TrapFixture, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(TrapStrikes, APartTouchingTheTrapStrikesItOnce) {
    const StrikeCase& c = GetParam();
    StartWith("[]", {});
    const engine::Vec2 start = c.mover == Mover::Still ? c.at : c.from;
    auto* trap = AddTrap<TrapNormal>("Spikes", start);
    if (c.mover == Mover::Tween) {
        engine::Tweens().Move(trap->object(), {c.at.x, c.at.y, 0}, 0.5f).SetEase(engine::Ease::Linear);
    } else if (c.mover == Mover::Kinematic) {
        auto* rb = trap->object().AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->SetVelocity((c.at - c.from) * 2.0f);  // there in 0.5 s
    }
    int effects = 0;
    for (int i = 0; i < 40; ++i) {
        if (i == 30) {
            if (auto* rb = trap->object().GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({});
        }
        Frames(1);
        effects = std::max(effects, HitEffects());  // each copy removes itself once it has played
    }
    EXPECT_EQ(FramesOf(std::string("Cham vao trap | collider name = ") + c.part).size(), 1u);
    EXPECT_EQ(Count("Cham vao trap"), 1) << "no other part was touched";
    EXPECT_TRUE(trap->isTrapActivated);
    EXPECT_EQ(effects, 1);
    EXPECT_TRUE(level()->IsCheckingEnd());
    EXPECT_EQ(level()->trapHit.Get(), trap);
    EXPECT_TRUE(controller().isHandlingHitTrap);
    const bool hand = std::string(c.part) == "LeftHand";
    EXPECT_EQ(Count("Tay cham trap"), hand ? 1 : 0);
}

// The hanging character: hands at (±1, 0), the body's box around (0, -1.3), the left arm from the
// shoulder (0, -0.92) to the left hand.
INSTANTIATE_TEST_SUITE_P(
    Parts, TrapStrikes,
    ::testing::Values(StrikeCase{"HandStill", "LeftHand", {-1, 0.22f}, {}, Mover::Still},
                      StrikeCase{"HandTween", "LeftHand", {-1, 0.05f}, {-1, 1.6f}, Mover::Tween},
                      StrikeCase{"HandKinematic", "LeftHand", {-1, 0.05f}, {-1, 1.6f}, Mover::Kinematic},
                      StrikeCase{"BodyStill", "Torso", {0, -1.3f}, {}, Mover::Still},
                      StrikeCase{"BodyTween", "Torso", {0.05f, -1.3f}, {1.8f, -1.3f}, Mover::Tween},
                      StrikeCase{"ArmStill", "LeftArm", {-0.7f, -0.37f}, {}, Mover::Still},
                      StrikeCase{"ArmTween", "LeftArm", {-0.7f, -0.37f}, {-1.63f, -1.54f}, Mover::Tween},
                      StrikeCase{"ArmKinematic", "LeftArm", {-0.7f, -0.37f}, {-1.63f, -1.54f}, Mover::Kinematic}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TrapFixture, EveryBodyPartOfOneStepStrikesButTheLevelSettlesOneEnd) {
    StartWith("[]", {});
    // Arrives in one step over the torso, the head and both arms' shoulder ends, no hand.
    auto* trap = AddTrap<TrapNormal>("Block", {6, -1}, {0.3f, 1.0f});
    Frames(2);
    trap->transform().SetPosition({0, -1.0f, 0});
    Frames(1);
    EXPECT_EQ(Count("Cham vao trap"), 4) << "the later parts of the step still reach the disarmed trap";
    EXPECT_EQ(HitEffects(), 4);
    EXPECT_EQ(level()->trapHit.Get(), trap);
    Frames(200);
    EXPECT_EQ(Count("Cham vao trap"), 4) << "nothing after the step it went off";
    EXPECT_EQ(Count("User do not click revive"), 0);
}

TEST_F(TrapFixture, AHandOnAStruckTrapIsIgnoredButABodyPartIsNot) {
    StartWith("[]", {});
    auto* trap = AddTrap<TrapNormal>("Wire", {5, 5});
    trap->isTrapActivated = true;  // struck earlier, its trigger still on
    auto* hand = Named("Character/LeftHand")->GetComponent<engine::Collider2D>();
    auto* body = Named("Character/Body")->GetComponent<engine::Collider2D>();
    trap->OnTriggerEnter2D(*hand);
    EXPECT_EQ(Count("Cham vao trap"), 0);
    EXPECT_FALSE(level()->IsCheckingEnd());
    trap->OnTriggerEnter2D(*body);
    EXPECT_EQ(Count("Cham vao trap | collider name = Body"), 1);
    EXPECT_TRUE(level()->IsCheckingEnd());
}

TEST_F(TrapFixture, OtherTagsNeverStrike) {
    StartWith("[]", {});
    auto* trap = AddTrap<TrapNormal>("Spikes", {0, -6});
    auto* crate = Named("WinBox")->GetComponent<engine::Collider2D>();
    trap->OnTriggerEnter2D(*crate);
    auto* rock = AddTrap<TrapNormal>("Other", {0, -7});
    trap->OnTriggerEnter2D(*rock->object().GetComponent<engine::Collider2D>());
    EXPECT_FALSE(trap->isTrapActivated);
    EXPECT_EQ(Count("Cham vao trap"), 0);
}

}  // namespace
}  // namespace trap_test
