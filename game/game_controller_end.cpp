// The end of a game and the three ways out of a finished level.
#include "ads/private_ad_manager.h"
#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "sdk/analytics/tracking_utils.h"
#include "ui/fade_scene.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/rating/rate_controller.h"
#include "ui/view_controller.h"

// Starts the ending and returns; what follows runs later in routines. A win asks for an ad after 1
// second and shows the popup after 2, while a loss reloads the level after 2. The level may be
// null, in which case the sounds and routines still run.
void GameController::OnEndGame(bool isWin, bool needPlayEnding) {
    engine::Log::Info(std::string("On End Game ") + (isWin ? "Thang" : "Thua"));
    Level* level = currentLevel.Get();
    SoundManager* sm = SoundManager::Instance();
    auto& routines = engine::Runtime::Current().routines();
    if (isWin) {
        if (level) level->PlayEndingFeature(Result::WIN);
        EnableWinVfx(true);
        routines.Start(object(), ShowInterWin());
        routines.Start(object(), ShowPopupWin());
        sm->PlaySFX(sm->winSound, 1);
    } else {
        if (needPlayEnding && level) level->PlayEndingFeature(Result::LOSE);
        routines.Start(object(), ResetLevel());
        sm->PlaySFX(sm->loseSound, 1);
    }
    // Clears the play field for both results, after the ending features have been told the result.
    if (level) {
        level->HidePlayer(true);
        level->HideAllNode();
        level->HideListHide();
        level->HideSpriteItemCollect();
        level->HideHint();
    }
    sm->StopEnvironmentSound();
}

engine::Routine GameController::ShowInterWin() {
    co_await engine::WaitSeconds(1);
    PrivateAdManager::ShowInter(false, nullptr);
}

engine::Routine GameController::ShowPopupWin() {
    co_await engine::WaitSeconds(2);
    GameManager* gm = GameManager::Instance();
    // Unlocking changes only the stored progress and not the current level number, so the
    // analytics and rating calls below still get the level that was won.
    gm->CheckUnlockNextLevel();
    // Looked up after the wait, since the level may have been unloaded in those 2 seconds; the
    // popup then uses the default camera position.
    const Level* level = currentLevel.Get();
    if (GameplayView* view = gameplayView.Get()) view->ShowPopupWin(level ? level->GetTargetPosition() : kDefaultCameraPosition);
    TrackingUtils::PushWinLevelAnalytics(gm->GetCurrentPlayLevel());
    if (RateController* rc = RateController::instance.Get()) rc->CheckLevelToShowRatePopup(gm->GetCurrentPlayLevel());
}

engine::Routine GameController::ResetLevel() {
    co_await engine::WaitSeconds(2);
    // Nothing here waits for the fade: the reload follows in the same step.
    if (FadeScene* fade = fadeScene.Get()) fade->Fade(nullptr);
    OnResetLevel(true);
}

void GameController::UnloadCurrentLevel() {
    if (Level* level = currentLevel.Get()) {
        engine::Object& root = level->object();
        // Destroys the object that carries the Level, and does so at once. The currentLevel handle
        // then reads as null, so a repeated call, such as the one in LoadLevel after OnResetLevel,
        // does nothing.
        root.scene()->DestroyImmediate(&root);
    }
}

void GameController::OnResetLevel(bool needShowAd) {
    // Closes input before the old level goes. Only a successful LoadLevel sets the flag again, so
    // a failed reload leaves touches off.
    isLoadLevelDone = false;
    if (GameplayView* view = gameplayView.Get()) view->HidePopupWin();
    UnloadCurrentLevel();
    LoadLevel();
    if (needShowAd) PrivateAdManager::ShowInter(false, nullptr);
}

// The caller has already moved the level number on; the reload is the replay's without its ad.
void GameController::OnNextLevel() { OnResetLevel(false); }

void GameController::OnGoToSelectLevel() {
    if (GameplayView* view = gameplayView.Get()) view->HidePopupWin();
    UnloadCurrentLevel();
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowLevelSelect();
}

void GameController::EnableWinVfx(bool value) {
    if (engine::Object* vfx = winVfx.Get()) vfx->SetActive(value);
}
