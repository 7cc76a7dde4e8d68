// The kinds' own behaviour, placed from the shipped prefabs: the saw blades' timings and pause, the
// chomper's animations and the solid rock.
#include <gtest/gtest.h>

#include "character/player_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/level.h"
#include "level_elements/traps/trap_anim.h"
#include "level_elements/traps/trap_physics.h"
#include "level_elements/traps/trap_saw_blade.h"
#include "level_elements/traps/trap_saw_blade2.h"
#include "tests/level_elements/trap_fixture.h"

namespace trap_test {
namespace {

/// Two saws far from the character: a back-and-forth one with 2 s legs, and a timed one whose
/// cycle is 0.5 s wait + 4 units at 2/s + 1 s wait + 4 units back at 1/s = 7.5 s.
constexpr const char* kSaws = R"([
  {"name": "A0", "position": [10, 10]}, {"name": "A1", "position": [14, 10]},
  {"prefab": "Prefabs/SawBlade", "name": "Saw", "overrides": {"TrapSawBlade.pos0": "A0", "TrapSawBlade.pos1": "A1", "TrapSawBlade.timeMove": 2, "TrapSawBlade.timeRotate": 1}},
  {"name": "B0", "position": [10, 20]}, {"name": "B1", "position": [14, 20]},
  {"prefab": "Prefabs/SawBlade2", "name": "Saw2", "overrides": {"TrapSawBlade2.pos0": "B0", "TrapSawBlade2.pos1": "B1", "TrapSawBlade2.delay0": 0.5, "TrapSawBlade2.speed0": 2, "TrapSawBlade2.delay1": 1, "TrapSawBlade2.speed1": 1, "TrapSawBlade2.speedRotate": 360}}
])";

float X(const Trap& t) { return t.transform().position().x; }

TEST_F(TrapFixture, SawBladesKeepTheirExactTimings) {
    StartWith(kSaws, {"Saw", "Saw2"});
    auto* saw = Named("Saw")->GetComponent<TrapSawBlade>();
    auto* saw2 = Named("Saw2")->GetComponent<TrapSawBlade2>();
    // The move times come from distance over speed: 4 / 2 = 2 s out and 4 / 1 = 4 s back, plus
    // waits of 0.5 s and 1 s.
    EXPECT_FLOAT_EQ(saw2->timeMove0 + saw2->timeMove1 + saw2->delay0 + saw2->delay1, 7.5f);
    // Frames since the blades started (the level's load frame is the first) and where each is then.
    struct Sample {
        int frames;
        float saw, saw2;
    };
    // At 60 frames a second, frame 240 is 4 s. The first saw has finished both 2 s legs and is
    // back at 10; the timed one began its return at 3.5 s and has come 0.5 back from 14, to 13.5.
    // Frame 450 is 7.5 s, where the timed saw's cycle starts over.
    const Sample samples[] = {{30, 11, 10},  {60, 12, 11},    {120, 14, 13}, {150, 13, 14},    {210, 11, 14},
                              {240, 10, 13.5f}, {450, 11, 10}, {474, 10.2f, 10}, {510, 11, 11}};
    // Starts at 1 because the load frame already counts, so the first step runs 29 frames, and
    // later ones the difference between samples.
    int at = 1;
    for (const Sample& s : samples) {
        Frames(s.frames - at);
        at = s.frames;
        EXPECT_NEAR(X(*saw), s.saw, 1e-3f) << "saw at frame " << s.frames;
        EXPECT_NEAR(X(*saw2), s.saw2, 1e-3f) << "timed saw at frame " << s.frames;
    }
    // Smooth at 60 Hz: on a leg the blade covers the same distance every frame.
    for (int i = 0; i < 20; ++i) {
        // The last sample leaves the saw 0.5 s into an outward leg of 2 s, so these 20 frames stay
        // within the leg and the step is always positive.
        const float before = X(*saw);
        Frames(1);
        EXPECT_NEAR(X(*saw) - before, 2.0f / 60, 1e-4f) << "frame " << i;
    }
}

TEST_F(TrapFixture, APausedSawStopsMovingButKeepsSpinning) {
    StartWith(kSaws, {"Saw", "Saw2"});
    auto* saw = Named("Saw")->GetComponent<TrapSawBlade>();
    // Stops the saw in the middle of its first leg, with enough left that the 30 frames after the
    // pause, 1 unit at 2 a second, do not reach the turning point.
    Frames(30);
    saw->Pause(true);
    const float x = X(*saw), angle = saw->transform().rotation();
    Frames(30);
    EXPECT_FLOAT_EQ(X(*saw), x);
    EXPECT_NE(saw->transform().rotation(), angle) << "the spin has no id and goes on";
    saw->Pause(false);
    Frames(30);
    EXPECT_NEAR(X(*saw), x + 1, 1e-3f) << "the movement goes on from where it stopped";
    EXPECT_EQ(Count("Saw blade pause = True"), 1);
    EXPECT_EQ(Count("Saw blade pause = False"), 1);
}

TEST_F(TrapFixture, TheChomperHidesTheCharacterWhileItBitesAndSleepsWhenTheLevelIsWon) {
    // The first chomper sits on the resting left hand and strikes without any input. The other is
    // out of reach, so it is still idle when the traps are deactivated.
    StartWith(R"([{"prefab": "Prefabs/Chomper", "name": "Chomper", "position": [-1, 0.3]},
                  {"prefab": "Prefabs/Chomper", "name": "Other", "position": [20, 0]}])",
              {"Chomper", "Other"});
    auto* chomper = Named("Chomper")->GetComponent<TrapAnim>();
    auto* other = Named("Other")->GetComponent<TrapAnim>();
    EXPECT_EQ(chomper->trapType, TrapType::TrapAnim);
    EXPECT_EQ(other->skeleton->GetCurrentAnimationName(), "Idle");
    Frames(2);
    EXPECT_TRUE(chomper->isTrapActivated);
    EXPECT_EQ(chomper->skeleton->GetCurrentAnimationName(), "Lose");
    EXPECT_FALSE(level()->GetPlayerController()->object().activeSelf()) << "the bite shows in the chomper alone";
    // Called directly instead of winning a game. The log line is expected from both chompers, the
    // one that has already bitten included.
    level()->DeactivateTrap();
    EXPECT_EQ(other->skeleton->GetCurrentAnimationName(), "Win");
    EXPECT_EQ(Count("Trap Anim - Deactivate"), 2);
}

TEST_F(TrapFixture, TheRockRestsOnTheLevelPassesThroughTheCharacterAndBreaksAsItStrikes) {
    // The first rock stands clear of the character and only has to settle on the ground; the
    // second starts right above the left hand.
    StartWith(R"([{"prefab": "Prefabs/Ground", "name": "Ground"},
                  {"prefab": "Prefabs/FallingRock", "name": "Rock", "position": [3, -3]},
                  {"prefab": "Prefabs/FallingRock", "name": "Falling", "position": [-1, 4]}])",
              {"Rock", "Falling"});
    auto* rock = Named("Rock")->GetComponent<TrapPhysics>();
    auto* falling = Named("Falling")->GetComponent<TrapPhysics>();
    // Two seconds, enough for one rock to come to rest and the other to fall 4 units onto the
    // hand.
    Frames(120);
    // The expected height is -4.72, which the rock reaches after dropping 1.72 from its start at
    // -3.
    EXPECT_NEAR(rock->transform().position().y, -5.2f + 0.48f, 0.05f) << "on the ground";
    EXPECT_TRUE(falling->hasBroken) << "it fell onto the left hand";
    EXPECT_FALSE(falling->object().activeSelf());
    EXPECT_EQ(Count("Cham vao trap | collider name = LeftHand"), 1);
    EXPECT_EQ(level()->trapHit.Get(), falling);
    // Uses the rock that did not strike, so the ignored collision with the hand cannot be a result
    // of that rock's own hit.
    auto* solid = rock->colliderPhysics.Get();
    auto* hand = Named("Character/LeftHand")->GetComponent<engine::Collider2D>();
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*solid, *hand));
}

}  // namespace
}  // namespace trap_test
