#include "ui/gameplay/popup_win.h"

#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "ui/base_button.h"

void PopupWin::Fields(engine::FieldVisitor& v) {
    BasePopup::Fields(v);
    engine::Field(v, "btnReplay", btnReplay);
    engine::Field(v, "btnLevels", btnLevels);
    engine::Field(v, "btnNext", btnNext);
}

void PopupWin::Awake() {
    _camera = engine::Camera::main();
    if (BaseButton* b = btnReplay.Get()) b->onClick.AddListener([this] { OnReplay(); });
    if (BaseButton* b = btnLevels.Get()) b->onClick.AddListener([this] { OnSelectLevel(); });
    if (BaseButton* b = btnNext.Get()) b->onClick.AddListener([this] { OnNext(); });
}

void PopupWin::MoveCamera(engine::Vec3 target) {
    if (engine::Camera* cam = _camera.Get()) engine::Tweens().Move(cam->object(), target, 0.5f);
}

void PopupWin::StopCameraMove() {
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
    if (gm->currentLevel < gc->GetMaxNumLevel()) {
        gm->NextLevel();
    } else {
        gm->ResetLevelFromBegin();
    }
    gc->OnNextLevel();
}

void PopupWin::OnClose(Action) {
    BasePopup::OnClose(nullptr);
    SoundManager* sm = SoundManager::Instance();
    sm->StopSfx(sm->winSound);
}
