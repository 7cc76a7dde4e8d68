// Builds the app's screens: one canvas holding the gameplay HUD with its win popup, the main menu,
// the level select screen, the revive popup, the restart fade, the loading screen and the toast,
// wired to the screen controller.
#pragma once

#include "ui/loading_screen.h"

#include <vector>

namespace engine {
class Object;
class Scene;
class Text;
}  // namespace engine
class FadeScene;
class GameplayView;
class RatePopup;
class ViewController;

struct ScreensDef {
    /// Seconds of the fake loading bar; the shipped ten unless the app asks for a quick start.
    float loadingDuration = LoadingScreen::kDefaultDuration;
    /// A panel over everything for the error lines of a level file being edited (a watched run).
    bool loadErrorsPanel = false;
};

/// What the rest of the main scene links to.
struct Screens {
    /// The canvas object carrying the ViewController; left inactive (see BuildScreens).
    engine::Object* root = nullptr;
    ViewController* viewController = nullptr;
    GameplayView* gameplayView = nullptr;
    FadeScene* fadeScene = nullptr;
    /// For the rating controller.
    RatePopup* ratePopup = nullptr;
    /// The error panel and its lines, when asked for.
    engine::Object* loadErrors = nullptr;
    std::vector<engine::Text*> loadErrorLines;
};

/// Makes the screens in `scene` under one inactive root, so the caller activates it in its start-up
/// order (after the camera and the sound manager, before the app manager). Installs the UI hit test
/// the game controller asks before a touch may move a hand. Paints the UI art on first use.
Screens BuildScreens(engine::Scene& scene, const ScreensDef& def = {});
