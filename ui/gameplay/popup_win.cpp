/*
 * Drives the win popup's texts, its camera glide and the ways out to another level. Show picks the
 * wording from the current level before the popup opens, and MoveCamera runs the glide as a tween.
 * Each button handler halts that glide before it passes control to GameController, and OnNext also
 * has GameManager change the level first.
 */
#include "ui/gameplay/popup_win.h"

#include <utility>

#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "ui/base_button.h"

void PopupWin::Fields(engine::FieldVisitor& v) {
    BasePopup::Fields(v);
    engine::Field(v, "btnReplay", btnReplay);
    engine::Field(v, "btnLevels", btnLevels);
    engine::Field(v, "btnNext", btnNext);
    engine::Field(v, "txtCheer", txtCheer);
    engine::Field(v, "txtNext", txtNext);
}

void PopupWin::Awake() {
    _camera = engine::Camera::main();
    if (BaseButton* b = btnReplay.Get()) b->onClick.AddListener([this] { OnReplay(); });
    if (BaseButton* b = btnLevels.Get()) b->onClick.AddListener([this] { OnSelectLevel(); });
    if (BaseButton* b = btnNext.Get()) b->onClick.AddListener([this] { OnNext(); });
}

bool PopupWin::OnLastLevel() {
    const GameController* gc = GameController::Instance.Get();
    // At or past the highest level counts as last: with 30 levels, 30 is last and 29 is not.
    // Without a controller the answer is false, so the ordinary texts show.
    return gc && GameManager::Instance()->currentLevel >= gc->GetMaxNumLevel();
}

void PopupWin::Show(bool needTransition, Action showComplete) {
    const bool last = OnLastLevel();
    if (engine::Text* t = txtCheer.Get()) t->SetText(last ? kCheerLast : kCheer);
    if (engine::Text* t = txtNext.Get()) t->SetText(last ? kNextLast : kNext);
    BasePopup::Show(needTransition, std::move(showComplete));
}

void PopupWin::MoveCamera(engine::Vec3 target) {
    if (engine::Camera* cam = _camera.Get()) engine::Tweens().Move(cam->object(), target, 0.5f);
}

void PopupWin::StopCameraMove() {
    // A glide still running would keep pulling the camera towards the old target after the player
    // has left the popup.
    if (engine::Camera* cam = _camera.Get()) engine::Tweens().Pause(cam->object());
}

void PopupWin::OnReplay() {
    StopCameraMove();
    if (GameController* gc = GameController::Instance.Get()) gc->OnResetLevel(false);
}

void PopupWin::OnSelectLevel() {
    StopCameraMove();
    if (GameController* gc = GameController::Instance.Get()) gc->OnGoToSelectLevel();
}

void PopupWin::OnNext() {
    StopCameraMove();
    GameController* gc = GameController::Instance.Get();
    if (!gc) return;
    GameManager* gm = GameManager::Instance();
    // Asked before GameManager changes the level, because OnLastLevel reads currentLevel. The
    // controller is told last, once the new level is chosen.
    if (OnLastLevel()) {
        gm->ResetLevelFromBegin();
    } else {
        gm->NextLevel();
    }
    gc->OnNextLevel();
}

void PopupWin::OnClose(Action) {
    BasePopup::OnClose(nullptr);
    SoundManager* sm = SoundManager::Instance();
    sm->StopSfx(sm->winSound);
}
