// The revive and the break-trap reward, paid by rewarded ads through the game's ad entry point.
#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "game/game_controller.h"
#include "game/level_dump.h"
#include "game/level.h"
#include "level_elements/traps/trap_normal.h"
#include "level_elements/traps/trap_saw_blade.h"
#include "tests/level_elements/trap_fixture.h"
#include "tests/support/scoped_ad_front.h"

namespace trap_test {
namespace {

/// A saw coming down onto the left hand and another far away, both moving under the default id.
constexpr const char* kSaws = R"([
  {"name": "S0", "position": [-1, 3]}, {"name": "S1", "position": [-1, -3]},
  {"prefab": "Prefabs/SawBlade", "name": "Striker", "overrides": {"TrapSawBlade.pos0": "S0", "TrapSawBlade.pos1": "S1", "TrapSawBlade.timeMove": 3}},
  {"name": "A0", "position": [10, 10]}, {"name": "A1", "position": [14, 10]},
  {"prefab": "Prefabs/SawBlade", "name": "Saw", "overrides": {"TrapSawBlade.pos0": "A0", "TrapSawBlade.pos1": "A1"}}
])";

/// Spikes under the left hand's reach and a saw far away.
constexpr const char* kLevel = R"([
  {"prefab": "Prefabs/Spikes", "name": "Spikes", "position": [-1, 1.6]},
  {"name": "A0", "position": [10, 10]}, {"name": "A1", "position": [14, 10]},
  {"prefab": "Prefabs/SawBlade", "name": "Saw", "overrides": {"TrapSawBlade.pos0": "A0", "TrapSawBlade.pos1": "A1"}}
])";

// A missing button and a refused tap both come back as false, and the null check keeps Tap from
// dereferencing nothing. Callers wrap it in ASSERT_TRUE, so a popup that has not opened yet stops
// the test there instead of failing later on its effects.
bool Tap(const char* name) {
    engine::Button* b = engine::UI::FindTappable(name);
    return b && engine::UI::Tap(*b);
}

class TrapRewardTest : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        // The trap names follow their order in kLevel, and the dump checked further down lists the
        // traps in that order too.
        StartWith(kLevel, {"Spikes", "Saw"});
        spikes = Named("Spikes")->GetComponent<TrapNormal>();
        saw = Named("Saw")->GetComponent<TrapSawBlade>();
    }
    /// Drags the left hand up into the spikes.
    void StrikeWithTheLeftHand() {
        // The press gets a frame of its own before the drag, then 20 frames let the hand rise from
        // y = 0 towards the spikes at y = 1.6. A failed ASSERT_TRUE leaves only this helper; the
        // calling test carries on.
        Down({-1, 0});
        Frames(1);
        Move({-1, 1.5f});
        Frames(20);
        ASSERT_TRUE(spikes->isTrapActivated);
    }
    float SawX() const { return saw->transform().position().x; }

    // Both pointers are set afresh by SetUp and stay readable after a break: the tests still read
    // hasBroken and activeSelf from a broken trap.
    TrapNormal* spikes = nullptr;
    TrapSawBlade* saw = nullptr;
};

// Built on TrapFixture directly because it needs kSaws instead of the level that TrapRewardTest
// starts.
TEST_F(TrapFixture, ARevivePaidByAnAdBreaksTheStruckSawAndTheOthersMoveOn) {
    testsupport::ScopedAdFront ads(true);
    StartWith(kSaws, {"Striker", "Saw"});
    auto* striker = Named("Striker")->GetComponent<TrapSawBlade>();
    auto* saw = Named("Saw")->GetComponent<TrapSawBlade>();
    auto x = [saw] { return saw->transform().position().x; };
    auto angle = [saw] { return saw->transform().rotation(); };
    // The striker's path runs down x = -1 from y = 3 to y = -3, so it meets the hanging left hand
    // near y = 0, about halfway. The far saw moves during the same frames.
    Frames(80);
    ASSERT_TRUE(striker->isTrapActivated);
    EXPECT_EQ(Count("Tay cham trap"), 1);
    EXPECT_EQ(Count("Saw blade pause = True"), 1);
    // Sampled only once the pause has been logged, so the position can be compared as an exact
    // standstill over the next 110 frames.
    const float stopped = x(), turned = angle();
    Frames(110);  // the revive popup is up and has grown
    EXPECT_FLOAT_EQ(x(), stopped) << "blades of the kind stand still while the revive is offered";
    EXPECT_NE(angle(), turned) << "their spin never stops";
    ASSERT_TRUE(Tap("ButtonRevive"));
    Frames(1);
    EXPECT_EQ(ads.rewardeds, 1);
    EXPECT_TRUE(striker->hasBroken);
    EXPECT_FALSE(striker->object().activeSelf());
    EXPECT_EQ(BreakEffects(), 1);
    EXPECT_FALSE(saw->hasBroken);
    EXPECT_FALSE(level()->IsCheckingEnd());
    EXPECT_FALSE(controller().isHandlingHitTrap);
    EXPECT_FLOAT_EQ(controller().GetLimitArmLength(), 2 * kLimit);
    Frames(30);
    // Greater-than fits only while the saw is still on its way from x = 10 to x = 14, so longer
    // waits in this test could upset the check.
    EXPECT_GT(x(), stopped) << "the others move on after the revive";
}

TEST_F(TrapRewardTest, ADeclinedReviveAdLosesWhenTheCountdownEnds) {
    testsupport::ScopedAdFront ads(false);
    StrikeWithTheLeftHand();
    Frames(110);
    ASSERT_TRUE(Tap("ButtonRevive"));
    Frames(300);
    // The counter goes up for a declined ad as well: it records that an ad was asked for, not that
    // it paid.
    EXPECT_EQ(ads.rewardeds, 1);
    EXPECT_FALSE(spikes->hasBroken);
    EXPECT_EQ(Count("On End Game Thua"), 1);
}

TEST_F(TrapRewardTest, BreakTrapRemovesEveryTrapStruckOrNotOncePerLevel) {
    testsupport::ScopedAdFront ads(true);
    // Without this trace the play lines counted below would not reach the log.
    engine::Log::EnableTrace("audio");
    SoundManager::Instance()->trapExplosion.Set(engine::LoadAudioClip("Sounds/Sfx/trap_explosion"));
    // Only the spikes are marked as struck. The saw stays unstruck, so one reward has to cover
    // both states.
    spikes->isTrapActivated = true;  // struck before, as after a declined revive
    ASSERT_TRUE(Tap("ButtonBreakTrap"));
    Frames(1);
    EXPECT_EQ(ads.rewardeds, 1);
    EXPECT_TRUE(spikes->hasBroken);
    EXPECT_TRUE(saw->hasBroken);
    EXPECT_FALSE(saw->object().activeSelf());
    EXPECT_EQ(BreakEffects(), 2);
    nlohmann::json dump;
    ASSERT_EQ(DumpCurrentLevel(dump), "");
    // The size is asserted first because the entries are then read by index.
    ASSERT_EQ(dump["traps"].size(), 2u);
    EXPECT_EQ(dump["traps"][0]["name"], "Spikes");
    EXPECT_EQ(dump["traps"][0]["kind"], "TrapNormal");
    EXPECT_EQ(dump["traps"][0]["isTrapActivated"], true);
    EXPECT_EQ(dump["traps"][1]["kind"], "TrapSawBlade");
    for (const auto& t : dump["traps"]) {
        EXPECT_EQ(t["hasBroken"], true);
        EXPECT_EQ(t["active"], false);
    }
    // Two traps break and two effects appear, yet the sound plays once: it belongs to the reward,
    // not to each trap.
    const int explosions = Count("audio play trap_explosion");
    EXPECT_EQ(explosions, 1);
    ASSERT_TRUE(Tap("ButtonBreakTrap"));
    Frames(1);
    EXPECT_EQ(Count("audio play trap_explosion"), explosions) << "a second reward breaks nothing and plays nothing";
    EXPECT_EQ(BreakEffects(), 2);
}

}  // namespace
}  // namespace trap_test
