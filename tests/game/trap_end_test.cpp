/*
 * Checks how a running level ends or goes on after a trap strikes, and when the win box starts the
 * end check. A strike on a hanging character leads to the revive popup, whose countdown ends in a
 * loss unless the revive is taken; a strike on a falling one loses at once. Results are read from
 * the level's state and from log lines with the frames they appeared on, so the expected delays
 * are counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/sound_manager.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "game/check_win.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "level_elements/traps/trap.h"
#include "tests/game/game_fixture.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/view_controller.h"

namespace {

using engine::Time;

/// A trap that records what the level asks of it.
class RecordingTrap : public Trap {
    ENGINE_COMPONENT(RecordingTrap)
    std::vector<bool> pauses;
    void Pause(bool value) override { pauses.push_back(value); }
};

class TrapEndTest : public game_test::GameFixture {
protected:
    // The order matters: the level file must be written before StartGame(2) loads it, and the two
    // traps can join only once that level is running. They are entered in its trap list by hand,
    // since they are not part of the level file.
    void SetUp() override {
        GameFixture::SetUp();
        WriteLevel(game_test::StandardLevel());
        ASSERT_TRUE(StartGame(2));
        for (const char* name : {"TrapA", "TrapB"}) {
            engine::Object* o = level()->object().scene()->CreateObject(name, &level()->object());
            traps.push_back(o->AddComponent<RecordingTrap>());
            level()->traps.emplace_back(traps.back());
        }
        engine::Log::EnableTrace("audio");
        // With the clip set and the trace on, a break shows up in the log as "audio play
        // trap_explosion".
        SoundManager::Instance()->trapExplosion.Set(engine::LoadAudioClip("Sounds/Sfx/trap_explosion"));
    }
    PopupRevive& popup() const { return *manager().GetViewController()->popupRevive; }

    // Not owned here: the components belong to objects under the level's root, so the pointers
    // hold only while that level is loaded.
    std::vector<RecordingTrap*> traps;
};

TEST_F(TrapEndTest, ATrapWhileHangingOffersTheReviveAndItsTimeoutLoses) {
    level()->LoseByTrap(traps[0]);
    const int64_t hit = Time::frameCount();
    EXPECT_TRUE(controller().isHandlingHitTrap);
    level()->LoseByTrap(traps[1]);
    EXPECT_EQ(level()->trapHit.Get(), traps[0]) << "a second strike is ignored";
    // At 60 frames a second 1.5 s is 90 frames, so after 89 the popup is still closed and one more
    // frame opens it. The 300 frames after that are the 5 s countdown.
    Frames(89);
    EXPECT_FALSE(popup().object().activeSelf());
    Frames(1);
    EXPECT_TRUE(popup().object().activeSelf()) << "the revive popup 1.5 s after the strike";
    Frames(300);
    EXPECT_FALSE(popup().object().activeSelf());
    EXPECT_EQ(FrameOf("User do not click revive"), hit + 90 + 300) << "the 5 s countdown ran out";
    EXPECT_EQ(FrameOf("On End Game Thua"), hit + 90 + 300);
}

TEST_F(TrapEndTest, ATrapWhileFallingLosesAtOnceWithoutARevive) {
    level()->GetPlayerController()->DropCharacter();
    level()->LoseByTrap(traps[0]);
    EXPECT_EQ(Count("On End Game Thua"), 1);
    // Longer than the 90 frames the popup takes to open after a strike, so a late popup or a
    // second loss would be caught.
    Frames(120);
    EXPECT_EQ(Count("On End Game Thua"), 1);
    EXPECT_FALSE(popup().object().activeSelf());
}

TEST_F(TrapEndTest, AReviveBreaksTheStrikingTrapAndResumesTheOthers) {
    level()->LoseByTrap(traps[0]);
    Frames(90);
    popup().DoRevive();
    EXPECT_EQ(Count("User click revive"), 1);
    EXPECT_TRUE(traps[0]->hasBroken);
    EXPECT_FALSE(traps[0]->object().activeSelf());
    EXPECT_FALSE(traps[1]->hasBroken);
    // A single false entry: the trap that did not strike was told to resume once, and Pause(true)
    // was never called on it.
    EXPECT_EQ(traps[1]->pauses, (std::vector<bool>{false}));
    EXPECT_FALSE(level()->IsCheckingEnd());
    EXPECT_FALSE(controller().isHandlingHitTrap);
    EXPECT_FLOAT_EQ(controller().GetLimitArmLength(), 2 * kLimit);
    EXPECT_EQ(Count("audio play trap_explosion"), 1);
    Frames(400);
    // The text is the common start of the win and the loss line, so zero means that neither came
    // in 400 frames, well past the countdown's 300.
    EXPECT_EQ(Count("On End Game"), 0) << "the countdown stopped with the revive";
}

TEST_F(TrapEndTest, TheBreakTrapRewardWorksOncePerLevel) {
    level()->DoBroken();
    EXPECT_TRUE(traps[0]->hasBroken);
    EXPECT_TRUE(traps[1]->hasBroken);
    level()->DoBroken();
    // The first use broke two traps with one sound between them, so a count of 1 covers both uses.
    EXPECT_EQ(Count("audio play trap_explosion"), 1) << "a second use plays no sound";
}

TEST_F(TrapEndTest, TheWinBoxOnlyCountsTheFallingCharactersBody) {
    CheckWin* box = level()->object().GetComponentInChildren<CheckWin>();
    ASSERT_NE(box, nullptr);
    engine::Object* hand = level()->object().scene()->CreateObject("Hand", &level()->object());
    hand->SetTag("Hand");
    engine::Object* body = level()->object().scene()->CreateObject("Body", &level()->object());
    body->SetTag("Player");
    auto* handCollider = hand->AddComponent<engine::BoxCollider2D>();
    auto* bodyCollider = body->AddComponent<engine::BoxCollider2D>();

    // The contacts are handed in directly with no frame run between them, so the outcome rests on
    // the collider's tag and on whether the character has let go.
    box->OnTriggerEnter2D(*bodyCollider);
    EXPECT_FALSE(level()->IsCheckingEnd()) << "hanging with a body part in the box is no win";
    level()->GetPlayerController()->DropCharacter();
    box->OnTriggerEnter2D(*handCollider);
    EXPECT_FALSE(level()->IsCheckingEnd()) << "hands do not count";
    box->OnTriggerEnter2D(*bodyCollider);
    box->OnTriggerEnter2D(*bodyCollider);
    EXPECT_TRUE(level()->IsCheckingEnd());
    // Gives the end check time to finish; a second check started by the repeated contact would log
    // the win twice.
    Frames(60);
    EXPECT_EQ(Count("On End Game Thang"), 1) << "several contacts start one check";
}

}  // namespace
