/*
 * Chooses the level number to play and stores progress after a win. Start clamps the chosen or
 * stored number once; on a win the controller's ShowPopupWin calls CheckUnlockNextLevel, which
 * compares the number being played with the stored highest. Progress lives in DataManager, and the
 * upper bound comes from the running GameController.
 */
#include "game/game_manager.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "ui/view_controller.h"

void GameManager::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "viewController", viewController);
    engine::Field(v, "currentLevel", currentLevel);
    engine::Field(v, "startLevel", startLevel);
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    engine::Time::SetTargetFrameRate(60);
    OpenMusic(DataManager::GetMusicStatus());
    OpenSound(DataManager::GetSoundStatus());
}

void GameManager::Start() {
    currentLevel = LevelToPlay(startLevel > 0 ? startLevel : DataManager::GetHighestLevel());
}

int32_t GameManager::LevelToPlay(int32_t stored) {
    const GameController* gc = GameController::Instance.Get();
    const int32_t level = std::max(stored, 1);
    // With 50 levels, a stored 60 gives 50 and a stored 0 gives 1. Without a controller only the
    // lower bound applies.
    return gc ? std::min(level, std::max(gc->GetMaxNumLevel(), 1)) : level;
}

ViewController* GameManager::GetViewController() const { return viewController.Get(); }

void GameManager::CheckUnlockNextLevel() {
    if (startLevel > 0) {
        engine::Log::Info("Progress not stored: this run started on a chosen level");
        return;
    }
    // A stored level below 1 is no progress at all; reading it as 1 lets a win unlock level 2.
    const int32_t h = std::max(DataManager::GetHighestLevel(), 1);
    if (currentLevel < h) return;
    // The passed level is only ever raised, never lowered.
    if (DataManager::GetMaxLevelPass() < h) DataManager::SetMaxLevelPass(h);
    const GameController* gc = GameController::Instance.Get();
    const int32_t maxLevel = gc ? gc->GetMaxNumLevel() : h;
    // Winning level 3 while 3 is the highest unlocks 4; winning 50 of 50 leaves 50. Without a
    // controller maxLevel equals h, so nothing new is unlocked.
    DataManager::SetHighestLevel(h < maxLevel ? h + 1 : h);
}

void GameManager::OpenMusic(bool isOn) { SoundManager::Instance()->ToggleMusic(isOn); }
void GameManager::OpenSound(bool isOn) { SoundManager::Instance()->ToggleSound(isOn); }
