// The screen controller: switches between the gameplay, main menu and level select views, restarts
// each view's music, and owns the loading screen and the revive popup.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "ui/view_state.h"

namespace engine {
class Object;
}
class PopupRevive;
class LoadingScreen;

class ViewController : public engine::Component {
    ENGINE_COMPONENT(ViewController)

    /// Root of the gameplay HUD (carries GameplayView).
    engine::Handle<engine::Object> gamePlay;
    engine::Handle<engine::Object> mainView;
    engine::Handle<engine::Object> levelSelectView;
    engine::Handle<PopupRevive> popupRevive;
    engine::Handle<LoadingScreen> loading;
    engine::Handle<engine::Object> notify;
    /// Touch input reaches the hands only while this is GamePlay.
    ViewState viewState = ViewState::None;
    /// Openings of the level select screen since launch.
    int countOpenLevelSelect = 0;

    void Fields(engine::FieldVisitor& v) override;
    /// Shows the loading screen, hides the views and the toast, view state None.
    void Awake() override;

    /// Loads the current level and shows the HUD; nothing when gameplay is already up.
    void ShowGamePlay();
    void ShowMain();
    void ShowLevelSelect();
    void HideAllView();
    /// Hides the HUD and stops the level ambience.
    void HideGamePlay();
    void ShowOpenAppGameplay();
    void ShowBanner();
    engine::Routine ShowBannerRoutine();
    /// Opens the revive popup; `callback` gets true when revived.
    void OpenRevive(std::function<void(bool)> callback);
    bool IsPopupWinActive() const;
    ViewState GetViewState() const { return viewState; }
    void SetViewState(ViewState currentState) { viewState = currentState; }
};
