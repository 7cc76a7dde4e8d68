#include "ui/gameplay/popup_win.h"

#include "audio/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/game_controller.h"
#include "game/game_manager.h"

void PopupWin::Awake() { _camera = engine::Camera::main(); }

void PopupWin::MoveCamera(engine::Vec3 target) {
    engine::Camera* cam = _camera.Get();
    if (!cam) return;
    engine::Tweens().Move(cam->object(), target, 0.5f);
}

void PopupWin::StopCameraMove() {
    if (engine::Camera* cam = _camera.Get()) engine::Tweens().Pause(engine::TweenKey(cam->object()));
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
    if (gm->currentLevel < gc->maxLevel) {
        gm->NextLevel();
    } else {
        gm->ResetLevelFromBegin();
    }
    gc->OnNextLevel();
}

void PopupWin::OnClose(Action) {
    BasePopup::OnClose(nullptr);
    SoundManager::Instance()->StopSfx(SoundManager::Instance()->winSound);
}
