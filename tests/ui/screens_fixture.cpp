/*
 * Prepares a session on the shipped levels and sounds and drives it as a player would. SetUp fills
 * the session's root folder and gives the sound manager its clips; Play then carries the game past
 * the loading screen to a level, which WinLevel needs. Files copied into the root take effect once
 * the resource cache is emptied, so each copy is followed by a clear. The accessors at the end
 * follow pointers unchecked and are for use only while the session and its scene are alive.
 */
#include "tests/ui/screens_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "audio/sound_manager.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/view_controller.h"

namespace screens_test {

namespace fs = std::filesystem;

void ScreensFixture::SetUp() {
    GameFixture::SetUp();
    const fs::path assets = fs::path(HANDHOLD_SOURCE_DIR) / "assets";
    for (const char* dir : {"Levels", "Sounds"}) {
        fs::copy(assets / dir, root_ / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Must stand between the copy and the loading of the clips, so that they come from the files
    // just copied.
    engine::Resources::ClearCache();
    SoundManager* sm = SoundManager::Instance();
    sm->uiBtnSound.Set(engine::LoadAudioClip("Sounds/Sfx/ui_click"));
    sm->winSound.Set(engine::LoadAudioClip("Sounds/Sfx/win"));
    sm->musicGamePlay.Set(engine::LoadAudioClip("Sounds/Music/gameplay"));
    sm->musicHomeScreen.Set(engine::LoadAudioClip("Sounds/Music/home_screen"));
    sm->musicLevelSelect.Set(engine::LoadAudioClip("Sounds/Music/level_select"));
    ASSERT_TRUE(renderer() && renderer()->ok());
}

void ScreensFixture::UseShippedRemoteConfig() {
    const fs::path from = fs::path(HANDHOLD_SOURCE_DIR) / "assets" / "RemoteConfig";
    fs::copy(from, root_ / "RemoteConfig", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    engine::Resources::ClearCache();
}

bool ScreensFixture::Play(int number) {
    Frames(1);
    // The level is chosen before the hand-over, which is what loads it.
    manager().SetCurrentPlayerLevel(number);
    views().ShowOpenAppGameplay();
    Frames(1);
    return ExpectLevelLoaded(number);
}

bool ScreensFixture::Tap(const std::string& name) {
    engine::Button* b = engine::UI::FindTappable(name);
    // A missing button ends here as false, so a test asserting on Tap fails instead of following a
    // null pointer.
    return b && engine::UI::Tap(*b);
}

bool ScreensFixture::Tappable(const std::string& name) const { return engine::UI::FindTappable(name) != nullptr; }

engine::Raster ScreensFixture::Screenshot(const std::string& file) {
    const char* dir = std::getenv("HANDHOLD_SCREENSHOT_DIR");
    // A variable that is set but empty counts as unset, so pictures do not land in the working
    // directory.
    const fs::path folder = dir && *dir ? fs::path(dir) : root_ / "screenshots";
    fs::create_directories(folder);
    EXPECT_TRUE(renderer()->RequestScreenshot((folder / file).string()));
    return renderer()->ReadPixels();
}

void ScreensFixture::WinLevel() {
    controller().OnEndGame(true, true);
    Seconds(2);
}

ViewController& ScreensFixture::views() const { return *manager().GetViewController(); }
GameplayView& ScreensFixture::hud() const { return *controller().gameplayView; }
PopupWin& ScreensFixture::popupWin() const { return *hud().popupWin; }
PopupRevive& ScreensFixture::popupRevive() const { return *views().popupRevive; }
LoadingScreen& ScreensFixture::loading() const { return *views().loading; }

}  // namespace screens_test
