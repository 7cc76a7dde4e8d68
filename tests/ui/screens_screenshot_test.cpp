// The screens drawn headless over the shipped first level: the loading screen, the HUD, the win
// popup and the revive popup with a toast, checked at pixels only the intended art gives. Set
// HANDHOLD_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/raster.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "tests/ui/screens_fixture.h"
#include "ui/rating/rate_controller.h"

namespace screens_test {
namespace {

/// Screen pixels of a point given in canvas units from the bottom-centre of the 540 × 960 screen
/// (canvas scale 0.5).
engine::Rgba8 At(const engine::Raster& frame, float canvasX, float canvasYFromBottom) {
    return frame.At(static_cast<int>(270 + canvasX * 0.5f), static_cast<int>(960 - canvasYFromBottom * 0.5f));
}
::testing::AssertionResult Is(bool (*test)(engine::Rgba8), engine::Rgba8 p) {
    if (test(p)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ")";
}
bool Orange(engine::Rgba8 p) { return p.r > 220 && p.g > 100 && p.g < 220 && p.b < 90; }
bool Green(engine::Rgba8 p) { return p.g > 150 && p.r < 160 && p.b < 120; }
bool Purple(engine::Rgba8 p) { return p.b > 180 && p.r > 90 && p.g < 140; }
bool Cream(engine::Rgba8 p) { return p.r > 240 && p.g > 220 && p.b > 180; }
int Brightness(engine::Rgba8 p) { return p.r + p.g + p.b; }

class ScreensScreenshotTest : public ScreensFixture {};

TEST_F(ScreensScreenshotTest, LoadingHudAndWinPopup) {
    Seconds(4);
    const engine::Raster loadingShot = Screenshot("loading.png");
    const engine::Rgba8 sky = loadingShot.At(4, 4);
    EXPECT_GT(sky.b, 200) << "a bright sky behind the title";
    // Bar: 740 units wide, centred 332 up; at 4 of 10 s its fill has reached InOutSine(0.4) = 35 %.
    EXPECT_TRUE(Is(Green, At(loadingShot, -300, 332)));
    EXPECT_FALSE(Is(Green, At(loadingShot, 200, 332)));

    views().ShowOpenAppGameplay();
    Seconds(1);
    ASSERT_TRUE(ExpectLevelLoaded(1));
    const engine::Raster hudShot = Screenshot("hud.png");
    // The helper tiles' faces, left of their icons, 170 units up.
    EXPECT_TRUE(Is(Orange, At(hudShot, -310 - 80, 150))) << "Hint";
    EXPECT_TRUE(Is(Purple, At(hudShot, 310 - 80, 150))) << "Skip";
    EXPECT_FALSE(Is(Cream, At(hudShot, 0, 960))) << "no panel covers the world in the middle";

    WinLevel();
    Seconds(1);
    const engine::Raster winShot = Screenshot("win_popup.png");
    EXPECT_TRUE(Is(Cream, At(winShot, -330, 960 - 60 - 200))) << "the panel";
    EXPECT_TRUE(Is(Green, At(winShot, -150, 960 - 60 - 135 - 40))) << "Next, under its label";
    EXPECT_LT(Brightness(At(winShot, -310 - 80, 150)), Brightness(At(hudShot, -310 - 80, 150)) * 2 / 3)
        << "the dim over the HUD";
}

TEST_F(ScreensScreenshotTest, RevivePopupWithAToast) {
    ASSERT_TRUE(Play());
    views().OpenRevive(nullptr);
    Seconds(3);
    views().ShowNotify("No Ads Available", nullptr);
    Seconds(0.3f);
    const engine::Raster shot = Screenshot("revive.png");
    EXPECT_TRUE(Is(Green, At(shot, -100, 960 - 175 - 40))) << "Revive, under its label";
    EXPECT_TRUE(Is(Cream, At(shot, -330, 960 - 250))) << "the panel";
}

TEST_F(ScreensScreenshotTest, MenusBetweenLevels) {
    ASSERT_TRUE(Play());
    views().ShowLevelSelect();
    Seconds(0.5f);
    const engine::Raster select = Screenshot("level_select.png");
    EXPECT_GT(select.At(55, 250).r, 200) << "level 1, the current one, in gold";
    EXPECT_LT(select.At(55, 250).b, 120);
    EXPECT_LT(select.At(235, 250).r, 140) << "level 2 locked, a dim blue";
    // Locked tiles are solid: the same face, right of the number and under the lock, in every row
    // whatever sky or cloud lies behind it (rows are 135 pixels apart).
    for (int row = 1; row < 5; ++row) {
        const engine::Rgba8 a = select.At(318, 255), b = select.At(318, 255 + 135 * row);
        EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 6)
            << "level " << 2 + 3 * row << " against level 2: (" << int(b.r) << ", " << int(b.g) << ", " << int(b.b)
            << ") and (" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ")";
    }
    views().ShowMain();
    Seconds(0.5f);
    EXPECT_TRUE(Is(Green, At(Screenshot("main.png"), -200, 330 + 90 - 35))) << "Play";
}

TEST_F(ScreensScreenshotTest, MainMenuWithItsSettingsUnfolded) {
    ASSERT_TRUE(Play());
    views().ShowMain();
    ASSERT_TRUE(Tap("ButtonSetting"));
    Seconds(0.8f);
    ASSERT_TRUE(Tap("ButtonSound"));
    Frames(1);
    const engine::Raster shot = Screenshot("main_settings.png");
    // The music switch, green, the first one left of the settings button in the top-right corner.
    EXPECT_TRUE(Is(Green, shot.At(363, 70))) << "the music switch";
}

TEST_F(ScreensScreenshotTest, LevelSelectPartWayThroughTheCampaign) {
    ASSERT_TRUE(Play());
    controller().maxLevel = 50;
    DataManager::SetHighestLevel(14);
    DataManager::SetMaxLevelPass(13);
    views().ShowLevelSelect();
    Seconds(0.5f);
    const engine::Raster shot = Screenshot("level_select_campaign.png");
    // Row 4 (levels 13 to 15) has its top edge at the middle of the list, so level 14 sits below it.
    const engine::Rgba8 current = shot.At(215, 650);
    EXPECT_GT(current.r, 200) << "level 14 in gold";
    EXPECT_LT(current.b, 120);
}

TEST_F(ScreensScreenshotTest, RatingPopup) {
    ASSERT_TRUE(Play());
    views().ShowLevelSelect();
    RateController::instance->ShowRate();
    Seconds(0.5f);
    const engine::Raster shot = Screenshot("rate_popup.png");
    EXPECT_TRUE(Is(Cream, shot.At(90, 400))) << "the panel";
    const engine::Rgba8 lit = shot.At(193, 462), unlit = shot.At(421, 462);
    EXPECT_GT(lit.r, 200) << "star 2 lit";
    EXPECT_LT(unlit.r, lit.r - 40) << "star 5 unlit";
}

}  // namespace
}  // namespace screens_test
