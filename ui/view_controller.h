// The screen controller: switches between the gameplay, main menu and level select views, restarts
// each view's music, and owns the loading screen, the revive popup and the toast.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "ui/view_state.h"

namespace engine {
class Object;
}
class LevelSelectView;
class LoadingScreen;
class Notify;
class PopupRevive;

class ViewController : public engine::Component {
    ENGINE_COMPONENT(ViewController)

    /// Root of the gameplay HUD (carries GameplayView).
    engine::Handle<engine::Object> gamePlay;
    /// Root of the main menu (carries MainView).
    engine::Handle<engine::Object> mainView;
    engine::Handle<LevelSelectView> levelSelectView;
    engine::Handle<PopupRevive> popupRevive;
    engine::Handle<LoadingScreen> loading;
    engine::Handle<Notify> notify;
    /// Touch input reaches the hands only while this is GamePlay.
    ViewState viewState = ViewState::None;
    /// Openings of the level select screen since launch.
    int countOpenLevelSelect = 0;

    void Fields(engine::FieldVisitor& v) override;
    /// Shows the loading screen, hides the views and the toast, view state None.
    void Awake() override;

    /// Loads the current level, shows the HUD and restarts the gameplay music; nothing at all when
    /// gameplay is already up.
    void ShowGamePlay();
    /// Shows the main menu and restarts the home music, also when it is already up.
    void ShowMain();
    /// Shows the level select screen (telling it whether this is its first opening since launch),
    /// restarts its music and lets the rating prompt check.
    void ShowLevelSelect();
    void HideAllView();
    /// Hides the HUD and stops the level ambience.
    void HideGamePlay();
    /// Ends the loading screen now (stops the fake progress) and hands over to gameplay.
    void ShowOpenAppGameplay();
    /// Asks for a banner 0.5 s (game time) from now.
    void ShowBanner();
    engine::Routine ShowBannerRoutine();
    /// Opens the revive popup with its countdown; `callback` gets true when revived. Without a popup
    /// it gets false at once.
    void OpenRevive(std::function<void(bool)> callback);
    bool IsPopupWinActive() const;
    /// Shows the toast `mess`; `callback` (may be empty) runs when it ends. Dropped while a toast shows.
    void ShowNotify(const std::string& mess, std::function<void()> callback);
    ViewState GetViewState() const { return viewState; }
    void SetViewState(ViewState currentState) { viewState = currentState; }
};
