// The game's main scene with its screens, headless, drawing offscreen with the UI pass, with the
// shipped levels and sounds, and helpers to tap buttons by name and take screenshots.
#pragma once

#include <memory>
#include <string>

#include "engine/render/raster.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "tests/game/game_fixture.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/gameplay/popup_win.h"
#include "ui/loading_screen.h"
#include "ui/gameplay/notify.h"
#include "ui/view_controller.h"

namespace screens_test {

class ScreensFixture : public game_test::GameFixture {
protected:
    void SetUp() override;
    bool Draws() const override { return true; }

    /// Runs the first frame, then ends the loading screen at once on level `number`. False, with the
    /// logged errors added to the test's failure, when no level got loaded.
    [[nodiscard]] bool Play(int number = 1);
    /// Gives the session the shipped remote-config defaults; call before the first frame.
    void UseShippedRemoteConfig();
    /// Presses and releases the tappable button named `name`; false when none can be tapped.
    bool Tap(const std::string& name);
    /// Whether a button named `name` can be tapped now.
    bool Tappable(const std::string& name) const;
    /// Draws the current frame; also writes it as `file` under the screenshot folder (the temporary
    /// folder of the test, or $HANDHOLD_SCREENSHOT_DIR when set).
    engine::Raster Screenshot(const std::string& file);
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    /// Wins the loaded level as the game does: OnEndGame(true, true), then the 2 s until the popup.
    void WinLevel();

    ViewController& views() const;
    GameplayView& hud() const;
    PopupWin& popupWin() const;
    PopupRevive& popupRevive() const;
    LoadingScreen& loading() const;
    engine::Renderer* renderer() const { return session_->renderer(); }
};

}  // namespace screens_test
