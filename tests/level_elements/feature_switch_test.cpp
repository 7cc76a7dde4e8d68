// A switch in a running game: touched by a dragged hand it slides its bar and swaps its pictures;
// a touch while the bar moves and the body's touch do nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/core/object.h"
#include "engine/core/log.h"
#include "game/level.h"
#include "level_elements/features/feature_switch.h"
#include "tests/game/game_fixture.h"

namespace {

using engine::Vec2;

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

class FeatureSwitchTest : public game_test::GameFixture {
protected:
    void StartWithSwitchAt(Vec2 at, const std::string& more = "", const std::string& fields = "{}") {
        game_test::LevelDef def = game_test::StandardLevel();
        def.levelFields = fields;
        def.extraChildren = R"([
            {"prefab": "Prefabs/Switch", "name": "Switch", "position": [)" + Number(at.x) + ", " + Number(at.y) + R"(],
             "overrides": {"FeatureSwitch.thanhChan": "Bar", "FeatureSwitch.point0": "Closed", "FeatureSwitch.point1": "Open"}},
            {"prefab": "Prefabs/Bar", "name": "Bar", "position": [2, -4]},
            {"name": "Closed", "position": [2, -4]},
            {"name": "Open", "position": [-2, -4]})" + more + "]";
        WriteLevel(def);
        engine::Log::EnableTrace("audio");
        ASSERT_TRUE(StartGame(def.number));
        SoundManager::Instance()->switchSound.Set(engine::LoadAudioClip("Sounds/Sfx/switch"));
        sw = level()->object().GetComponentInChildren<FeatureSwitch>();
        ASSERT_NE(sw, nullptr);
    }
    Vec2 Bar() const { return sw->thanhChan->transform().position().xy(); }
    bool Shown(const engine::Handle<engine::Object>& o) const { return o->activeSelf(); }
    /// The dragged left hand goes onto the switch and back to its node's place, `frames` each way.
    void TouchAndLeave(int frames) {
        Move({-1, 1.4f});
        Frames(frames);
        Move({-1, 0});
        Frames(frames);
    }

    FeatureSwitch* sw = nullptr;
};

TEST_F(FeatureSwitchTest, ATouchDuringTheBarsMoveIsIgnoredAndTwoTogglesCloseItAgain) {
    StartWithSwitchAt({-1, 1.4f});
    EXPECT_TRUE(Shown(sw->renderOpen));
    EXPECT_FALSE(Shown(sw->render));
    Down({-1, 0});
    Frames(1);
    TouchAndLeave(15);  // the second touch comes 0.5 s after the first, with the bar half way
    TouchAndLeave(15);
    EXPECT_TRUE(sw->isOpen);
    EXPECT_EQ(Count("audio play switch"), 1) << "one toggle";
    EXPECT_TRUE(Shown(sw->render)) << "the pictures follow at once";
    EXPECT_FALSE(Shown(sw->renderOpen));
    Frames(15);
    EXPECT_FALSE(sw->isMove);
    EXPECT_NEAR(Bar().x, -2, 1e-4) << "at point1 after timeMove";
    TouchAndLeave(15);
    Frames(40);
    EXPECT_EQ(Count("audio play switch"), 2);
    EXPECT_FALSE(sw->isOpen);
    EXPECT_NEAR(Bar().x, 2, 1e-4) << "back at point0";
    EXPECT_TRUE(Shown(sw->renderOpen));
    EXPECT_FALSE(Shown(sw->render));
}

// A star at the same place proves the hanging body's contacts arrive there.
TEST_F(FeatureSwitchTest, TheBodyHangingOverItDoesNotFlipIt) {
    StartWithSwitchAt({0, -1.5f},
                      R"(,{"prefab": "Prefabs/Star", "name": "Probe", "position": [0, -1.5]},
                         {"prefab": "Prefabs/ItemIcon", "name": "Icon"})",
                      R"({"items": ["Probe"], "spItems": "Icon", "spItemActive": "Icon/Star"})");
    Frames(30);
    EXPECT_EQ(Count("Collect item col = "), 1) << "the body touches what is there";
    EXPECT_EQ(Count("Collect item col = LeftHand") + Count("Collect item col = RightHand"), 0);
    EXPECT_FALSE(sw->isOpen);
    EXPECT_EQ(Count("audio play switch"), 0);
}

}  // namespace
