// The screens drawn headless over the shipped first level: the loading screen, the HUD and the win
// popup, checked at pixels that only the intended art produces.
#include <gtest/gtest.h>

#include "engine/render/raster.h"
#include "game/game_manager.h"
#include "tests/ui/screens_fixture.h"
#include "ui/loading_screen.h"

namespace screens_test {
namespace {

class ScreensScreenshotTest : public ScreensFixture {};

TEST_F(ScreensScreenshotTest, LoadingHudAndWinPopup) {
    Seconds(4);
    Screenshot("loading.png");
    views().ShowOpenAppGameplay();
    Seconds(1);
    Screenshot("hud.png");
    WinLevel();
    Seconds(1);
    Screenshot("win_popup.png");
}

TEST_F(ScreensScreenshotTest, ReviveToastAndMenus) {
    Frames(1);
    views().ShowOpenAppGameplay();
    Frames(1);
    views().OpenRevive(nullptr);
    Seconds(3);
    views().ShowNotify("No Ads Available", nullptr);
    Seconds(0.3f);
    Screenshot("revive.png");
    popupRevive().DoRevive();
    views().ShowLevelSelect();
    Seconds(0.5f);
    Screenshot("level_select.png");
    views().ShowMain();
    Seconds(0.5f);
    Screenshot("main.png");
}

}  // namespace
}  // namespace screens_test
