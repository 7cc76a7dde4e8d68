// The win popup: opened without a scale-in while the camera glides to the level's target, and its
// Replay, Levels and Next buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "tests/ui/screens_fixture.h"
#include "tests/support/case_name.h"

namespace screens_test {
namespace {

/// The shipped first level's camera target.
constexpr engine::Vec3 kTarget{1, 1, -10};

class PopupWinTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Log::EnableTrace("audio,ads");
        ASSERT_TRUE(Play());
        WinLevel();
    }
    engine::Vec3 CameraAt() const { return engine::Camera::main()->transform().position(); }
    bool PopupOpen() const { return hud().IsActivePopupWin(); }
};

TEST_F(PopupWinTest, OpensAtFullSizeWhileTheCameraGlidesToTheTarget) {
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(views().IsPopupWinActive());
    EXPECT_EQ(popupWin().container->transform().localScale().x, 1) << "no scale-in";
    Frames(30);
    const engine::Vec3 at = CameraAt();
    EXPECT_NEAR(at.x, kTarget.x, 1e-4);
    EXPECT_NEAR(at.y, kTarget.y, 1e-4);
    EXPECT_EQ(DataManager::GetHighestLevel(), 2) << "the win was saved as the popup opened";
}

struct ButtonCase {
    const char* name;
    const char* button;
    int32_t maxLevel;
    /// The level loaded afterwards, 0 for none (the level select screen).
    int loaded;
    ViewState view;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class PopupWinButtonTest : public PopupWinTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PopupWinButtonTest, ClosesThePopupStopsTheJingleAndGoesOn) {
    const ButtonCase& c = GetParam();
    controller().maxLevel = c.maxLevel;
    Frames(10);  // mid-glide
    const int inters = Count("PrivateAdManager.ShowInter");
    ASSERT_TRUE(Tap(c.button));
    EXPECT_EQ(Count("audio play ui_click"), 1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Count("audio stop win"), 1);
    EXPECT_EQ(views().GetViewState(), c.view);
    if (c.loaded) {
        ASSERT_NE(level(), nullptr);
        EXPECT_EQ(manager().currentLevel, c.loaded);
        EXPECT_EQ(Count("Level " + std::to_string(c.loaded) + " loaded"), c.loaded == 1 ? 2 : 1);
        EXPECT_EQ(CameraAt(), controller().defaultCameraPosition) << "a new level starts from the camera's home";
    } else {
        EXPECT_EQ(level(), nullptr);
        const engine::Vec3 stopped = CameraAt();
        Frames(30);
        EXPECT_EQ(CameraAt(), stopped) << "the glide stopped with the tap";
    }
    EXPECT_EQ(Count("PrivateAdManager.ShowInter"), inters) << "none of the three asks for an interstitial";
}

INSTANTIATE_TEST_SUITE_P(Buttons, PopupWinButtonTest,
                         ::testing::Values(ButtonCase{"Replay", "ButtonReplay", 50, 1, ViewState::GamePlay},
                                           ButtonCase{"Next", "ButtonNext", 50, 2, ViewState::GamePlay},
                                           ButtonCase{"NextOnLastLevel", "ButtonNext", 1, 1, ViewState::GamePlay},
                                           ButtonCase{"Levels", "ButtonLevels", 50, 0, ViewState::SelectLevel}),
                         testsupport::CaseName{});

// After the campaign's last level the popup says the campaign is done and that Next starts over
// from level 1 (where it goes); the next win, of a level with one after it, offers Next again.
TEST_F(ScreensFixture, WinPopupAfterTheLastLevelOffersLevelOneAndThenNextAgain) {
    controller().maxLevel = 2;
    ASSERT_TRUE(Play(2));
    WinLevel();
    ASSERT_TRUE(hud().IsActivePopupWin());
    EXPECT_EQ(popupWin().txtCheer->text, PopupWin::kCheerLast);
    EXPECT_EQ(popupWin().txtNext->text, PopupWin::kNextLast);
    Screenshot("win_last_level.png");

    ASSERT_TRUE(Tap("ButtonNext"));
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(manager().currentLevel, 1);
    WinLevel();
    ASSERT_TRUE(hud().IsActivePopupWin());
    EXPECT_EQ(popupWin().txtCheer->text, PopupWin::kCheer);
    EXPECT_EQ(popupWin().txtNext->text, PopupWin::kNext);
}

}  // namespace
}  // namespace screens_test
