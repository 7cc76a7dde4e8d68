// The app manager: the level number being played, saving progress on a win, the stored music and
// sound switches at start-up, and the way to the screen controller.
#pragma once

#include <cstdint>

#include "game/singleton.h"

class ViewController;

class GameManager : public Singleton<GameManager> {
    ENGINE_COMPONENT(GameManager)

    /// The screen controller; set in the scene.
    engine::Handle<ViewController> viewController;
    /// Number of the level being played or to be played next; 1 <= currentLevel <= highest unlocked.
    int32_t currentLevel = 1;
    /// A level chosen for this run (a designer's start on level N), 0 for none. The run then starts
    /// there whatever the stored progress, and stores no progress at all: neither the start nor any
    /// win of it changes the highest or the passed level.
    int32_t startLevel = 0;

    void Fields(engine::FieldVisitor& v) override;
    /// Registers the one app manager, asks for 60 frames per second, applies the stored switches.
    void Awake() override;
    /// Takes the chosen start level, else the highest unlocked one, within the levels this build ships.
    void Start() override;
    /// `stored` (the highest unlocked level) clamped into 1..maxLevel. The store keeps its value, so
    /// progress made in a build with more levels is there again once those levels ship.
    static int32_t LevelToPlay(int32_t stored);

    int32_t GetCurrentPlayLevel() const { return currentLevel; }
    void SetCurrentPlayerLevel(int32_t level) { currentLevel = level; }
    void NextLevel() { ++currentLevel; }
    void ResetLevelFromBegin() { currentLevel = 1; }
    ViewController* GetViewController() const;
    /// Saves the progress of a passed level: when the current level is the highest unlocked one, it
    /// is recorded as passed and the next level (up to the last) unlocked. Replays change nothing, nor
    /// does anything in a run with a chosen start level.
    void CheckUnlockNextLevel();
    void OpenMusic(bool isOn);
    void OpenSound(bool isOn);
};
