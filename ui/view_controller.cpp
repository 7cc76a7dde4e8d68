/*
 * Switches the full-screen views by activating one object, deactivating the others and recording
 * the choice in viewState. Awake begins with the loading screen alone; each later switch also
 * starts that view's music. Moving to the menu or level select goes through HideGamePlay, so the
 * level ambience stops with the HUD. View handles may be empty and are then skipped, but the sound
 * manager must exist before a view is switched.
 */
#include "ui/view_controller.h"

#include "ads/private_ad_manager.h"
#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/game_controller.h"
#include "sdk/mediation/ad_links.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/gameplay/notify.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/loading_screen.h"
#include "ui/menu/level_select_view.h"
#include "ui/rating/rate_controller.h"

namespace {

void SetShown(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Gives the object that owns the component, or null for an empty handle, which SetShown then
// ignores.
template <class T>
engine::Object* ObjectOf(const engine::Handle<T>& h) {
    T* c = h.Get();
    return c ? &c->object() : nullptr;
}

}  // namespace

void ViewController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "gamePlay", gamePlay);
    engine::Field(v, "mainView", mainView);
    engine::Field(v, "levelSelectView", levelSelectView);
    engine::Field(v, "popupRevive", popupRevive);
    engine::Field(v, "loading", loading);
    engine::Field(v, "notify", notify);
}

void ViewController::Awake() {
    SetShown(ObjectOf(loading), true);
    HideAllView();
    viewState = ViewState::None;
    if (Notify* n = notify.Get()) n->Hide();
}

void ViewController::ShowGamePlay() {
    // Keeps a repeated call from reloading the level. The test reads viewState, not the HUD, so
    // after SetViewState(GamePlay) this call does nothing.
    if (viewState == ViewState::GamePlay) return;
    if (GameController* gc = GameController::Instance.Get()) gc->LoadLevel();
    viewState = ViewState::GamePlay;
    SetShown(gamePlay.Get(), true);
    SetShown(mainView.Get(), false);
    SetShown(ObjectOf(levelSelectView), false);
    SoundManager* sm = SoundManager::Instance();
    sm->PlayBGM(sm->musicGamePlay, true);
}

void ViewController::ShowMain() {
    viewState = ViewState::Main;
    HideGamePlay();
    SetShown(mainView.Get(), true);
    SetShown(ObjectOf(levelSelectView), false);
    SoundManager* sm = SoundManager::Instance();
    sm->PlayBGM(sm->musicHomeScreen, true);
}

void ViewController::ShowLevelSelect() {
    ++countOpenLevelSelect;
    viewState = ViewState::SelectLevel;
    HideGamePlay();
    SetShown(mainView.Get(), false);
    SetShown(ObjectOf(levelSelectView), true);
    // The count was raised above: the first opening passes 1 < 2, true, the second 2 < 2, false.
    if (LevelSelectView* select = levelSelectView.Get()) select->OnOpen(countOpenLevelSelect < 2);
    SoundManager* sm = SoundManager::Instance();
    sm->PlayBGM(sm->musicLevelSelect, true);
    if (RateController* rc = RateController::instance.Get()) rc->ShowRatePopup(true);
}

// Leaves sound and viewState alone, so Awake sets the state itself and needs no sound manager
// here.
void ViewController::HideAllView() {
    SetShown(gamePlay.Get(), false);
    SetShown(mainView.Get(), false);
    SetShown(ObjectOf(levelSelectView), false);
}

void ViewController::HideGamePlay() {
    SetShown(gamePlay.Get(), false);
    SoundManager::Instance()->StopEnvironmentSound();
}

void ViewController::ShowOpenAppGameplay() {
    if (LoadingScreen* l = loading.Get()) {
        l->StopLoadingFake();
        l->ShowOpenAppGameplay();
    }
}

void ViewController::ShowBanner() { engine::Runtime::Current().routines().Start(object(), ShowBannerRoutine()); }

engine::Routine ViewController::ShowBannerRoutine() {
    co_await engine::WaitSeconds(0.5f);
    // Read after the wait, so the flag's value at that moment picks the banner.
    if (QuillorySDK::AdLinks::GetBoolData("show_collap_ad")) {
        PrivateAdManager::ShowCollapsibleBanner();
    } else {
        PrivateAdManager::ShowMediationBanner();
    }
}

void ViewController::OpenRevive(std::function<void(bool)> callback) {
    PopupRevive* popup = popupRevive.Get();
    if (!popup) {
        // Without a popup nobody can pay for a revive: it counts as declined.
        if (callback) callback(false);
        return;
    }
    popup->Show(true, nullptr);
    popup->OnOpen(std::move(callback));
}

// False too when the HUD handle is empty or its object has no GameplayView.
bool ViewController::IsPopupWinActive() const {
    const engine::Object* hud = gamePlay.Get();
    const GameplayView* view = hud ? hud->GetComponent<GameplayView>() : nullptr;
    return view && view->IsActivePopupWin();
}

void ViewController::ShowNotify(const std::string& mess, std::function<void()> callback) {
    // Without a toast the message is dropped and callback never runs, unlike OpenRevive, which
    // still answers false.
    if (Notify* n = notify.Get()) n->Show(mess, std::move(callback));
}
