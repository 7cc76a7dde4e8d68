// What a level plays and shows over its life, in the game with its sounds: the normal ending display
// and the ambience when it starts, the endings and what the end of a game hides, the ambience paused
// by a trap strike and resumed by a revive, and the ambience stopped when the level is left.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "audio/sound_manager.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "level_elements/traps/trap.h"
#include "tests/support/case_name.h"
#include "tests/support/scoped_ad_front.h"
#include "tests/ui/screens_fixture.h"

namespace screens_test {
namespace {

using engine::Vec2;

class LevelLifeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Log::EnableTrace("audio,analytics");
    }
    /// Level 2 from `def` with an ambience, both ending sounds, an ending display that starts on its
    /// win picture, a decoration in `listHide`, one hint line and spikes above the left hand.
    void WriteLevel(const game_test::LevelDef& def) {
        nlohmann::json level = nlohmann::json::parse(game_test::LevelJson(def));
        nlohmann::json& c = level["components"][0];
        c["environmentSound"] = "Sounds/Music/ambience_cave";
        c["sfxEndingWin"] = "Sounds/Sfx/ending_win";
        c["sfxEndingLose"] = "Sounds/Sfx/ending_lose";
        c["endingFeatures"] = {"Ending"};
        c["listHide"] = {"Deco"};
        c["traps"] = {"Spikes"};
        level["children"].push_back(nlohmann::json::parse(R"({"name": "Ending",
            "components": [{"type": "FeatureEnd", "normal": "Ending/Normal", "lose": "Ending/Lose", "win": "Ending/Win"}],
            "children": [{"name": "Normal", "active": false}, {"name": "Lose", "active": false}, {"name": "Win"}]})"));
        level["children"].push_back({{"name", "Deco"}});
        level["children"].push_back({{"prefab", "Prefabs/Spikes"}, {"name", "Spikes"}, {"position", {-1, 1.6}}});
        Write("Levels/Level2.json", level.dump(1));
    }
    static game_test::LevelDef Def() {
        game_test::LevelDef def = game_test::StandardLevel(2);
        def.hintLines = {{{-1, 0}, {-1, 2}}};
        return def;
    }
    /// Which ending picture shows: "Normal", "Lose" or "Win" (or a wrong mix, spelled out).
    std::string Ending() const {
        std::string shown;
        for (const char* name : {"Normal", "Lose", "Win"}) {
            if (level()->object().FindChild(std::string("Ending/") + name)->activeSelf()) shown += name;
        }
        return shown;
    }
    /// Copies of the break effect under the level's root.
    int BreakEffects() const {
        int n = 0;
        for (const auto& child : level()->object().children()) n += child->name() == "BrokenTrapVfx" ? 1 : 0;
        return n;
    }
    bool AmbiencePlaying() const { return SoundManager::Instance()->envAudioSource->isPlaying(); }
    /// A tap on the hand at `at`, which puts it back on its node.
    void TapHand(Vec2 at) {
        Down(at);
        Frames(1);
        Up();
        Frames(15);
    }
};

TEST_F(LevelLifeTest, ALevelStartsOnItsNormalEndingWithItsAmbienceAndNoWinEffect) {
    WriteLevel(Def());
    ASSERT_TRUE(Play(2));
    Frames(1);
    EXPECT_EQ(Ending(), "Normal");
    EXPECT_EQ(Count("audio play ambience_cave volume 1 loop 1"), 1);
    EXPECT_TRUE(AmbiencePlaying());
    EXPECT_FALSE(controller().winVfx->activeSelf());

    WinLevel();
    ASSERT_TRUE(controller().winVfx->activeSelf());
    ASSERT_TRUE(Tap("ButtonReplay"));
    Frames(1);
    EXPECT_FALSE(controller().winVfx->activeSelf()) << "every load hides the win effect";
    EXPECT_EQ(Ending(), "Normal");
    EXPECT_EQ(Count("audio play ambience_cave volume 1 loop 1"), 2);
}

struct EndCase {
    const char* name;
    bool win;
    bool playEndingWhenDropLose;
    const char* ending;  ///< the picture shown after the end
    const char* sound;   ///< the level's ending sound played, or ""
};
void PrintTo(const EndCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class LevelEndTest : public LevelLifeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndTest, PlaysItsEndingAndHidesTheHintTheNodesAndTheDecorations) {
    const EndCase& c = GetParam();
    game_test::LevelDef def = Def();
    def.playEndingWhenDropLose = c.playEndingWhenDropLose;
    if (c.win) {
        for (game_test::NodeDef& n : def.nodes) n.finish = n.held;  // both hands start on finish nodes
        def.winBox = {0, -4};
    }
    WriteLevel(def);
    ASSERT_TRUE(Play(2));
    testsupport::ScopedAdFront ads(true);
    ASSERT_TRUE(Tap("ButtonHint"));
    ASSERT_TRUE(level()->listLineHint[0]->object().activeSelf());
    if (c.win) {
        TapHand({-1, 0});  // the glide back onto a finish node: 1.5 s later the character lets go
    } else {
        Down({1, 0});      // the right hand dragged away from every node and released: a fall
        Frames(1);
        Move({1, -1.5f});
        Frames(40);
        Up();
    }
    for (int i = 0; i < 240 && Count("On End Game") == 0; ++i) Frames(1);
    ASSERT_EQ(Count(c.win ? "On End Game Thang" : "On End Game Thua"), 1);

    EXPECT_EQ(Ending(), c.ending);
    EXPECT_EQ(Count("audio play ending_win"), std::string(c.sound) == "ending_win" ? 1 : 0);
    EXPECT_EQ(Count("audio play ending_lose"), std::string(c.sound) == "ending_lose" ? 1 : 0);
    EXPECT_FALSE(level()->listLineHint[0]->object().activeSelf()) << "the hint is hidden";
    EXPECT_FALSE(level()->object().FindChild("Deco")->activeSelf()) << "listHide is hidden";
    EXPECT_FALSE(level()->GetPlayerController()->object().activeSelf());
    EXPECT_FALSE(AmbiencePlaying());
    Frames(61);  // timeHideNodes
    for (const auto& h : level()->listNodes) {
        EXPECT_FLOAT_EQ(h->nodeRenderer->GetColor().a, 0.0f) << h->object().name() << " has faded out";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelEndTest,
                         ::testing::Values(EndCase{"Win", true, false, "Win", "ending_win"},
                                           EndCase{"FallThatAsksForItsEnding", false, true, "Lose", "ending_lose"},
                                           EndCase{"FallWithoutItsEnding", false, false, "Normal", ""}),
                         testsupport::CaseName{});

TEST_F(LevelLifeTest, ATrapStrikePausesTheAmbienceAndARevivePutsTheHandBackAndResumesIt) {
    WriteLevel(Def());
    ASSERT_TRUE(Play(2));
    testsupport::ScopedAdFront ads(true);
    Down({-1, 0});  // the left hand dragged up into the spikes
    Frames(1);
    Move({-1, 1.5f});
    Frames(20);
    ASSERT_TRUE(level()->traps[0]->isTrapActivated);
    EXPECT_EQ(Count("audio pause ambience_cave"), 1);
    EXPECT_FALSE(AmbiencePlaying());
    Frames(110);  // the revive popup opens 1.5 s after the strike and grows in 0.3 s
    ASSERT_TRUE(Tap("ButtonRevive"));
    Frames(1);
    EXPECT_EQ(Count("User click revive"), 1);
    EXPECT_EQ(Count("audio resume ambience_cave"), 1);
    EXPECT_EQ(Count("audio play ambience_cave"), 1) << "resumed where it paused, not restarted";
    EXPECT_TRUE(AmbiencePlaying());
    EXPECT_LT(Vec2::Distance(LeftHand()->transform().position().xy(), {-1, 0}), 1e-3f) << "back on its node";
    for (const auto& h : level()->listNodes) EXPECT_FALSE(h->focus->activeSelf()) << h->object().name();
    EXPECT_EQ(BreakEffects(), 1) << "the revive broke the spikes";

    ASSERT_TRUE(Tap("ButtonBreakTrap"));
    Frames(1);
    EXPECT_EQ(BreakEffects(), 1) << "a trap breaks once only";
}

TEST_F(LevelLifeTest, TheAmbienceStopsWhenGameplayIsLeftAndWhenTheLevelIsSkipped) {
    WriteLevel(Def());
    ASSERT_TRUE(Play(2));
    ASSERT_TRUE(AmbiencePlaying());
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_FALSE(AmbiencePlaying());
    EXPECT_EQ(Count("audio stop ambience_cave"), 1);

    views().ShowGamePlay();
    Frames(1);
    ASSERT_TRUE(AmbiencePlaying());
    testsupport::ScopedAdFront ads(true);
    ASSERT_TRUE(Tap("ButtonSkip"));
    EXPECT_EQ(Count("audio stop ambience_cave"), 2);
    EXPECT_EQ(manager().currentLevel, 3);
}

TEST_F(LevelLifeTest, EveryOpeningOfTheLevelSelectAsksTheRatingCheck) {
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_EQ(Count("RateController.ShowRatePopup true"), 1);
    views().ShowGamePlay();
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_EQ(Count("RateController.ShowRatePopup true"), 2);
}

}  // namespace
}  // namespace screens_test
