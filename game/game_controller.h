// The one gameplay controller: touch input to hand moves, level loading, the trap-hit input block,
// the revive, the end of a game and the ways out of a finished level. Holds the gameplay tuning
// (game_tuning.h), which other folders read without this header.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/game_tuning.h"

namespace engine {
class Object;
}
class HandController;
class PlayerController;
class Level;
class LoadLevel;
class Trap;
class GameplayView;
class FadeScene;

/// The tuning values (GameTuning) are its scene fields, under their own names.
class GameController : public engine::Component, public GameTuning {
    ENGINE_COMPONENT(GameController)

    /// The controller; set when it is created. Reset it in tests with `Instance.Reset()`.
    static inline engine::Handle<GameController> Instance;

    engine::Handle<HandController> leftHandController, rightHandController;
    engine::Handle<GameplayView> gameplayView;
    /// Effect templates copied under the current level's root by traps and items.
    engine::Handle<engine::Object> trapHitVfx;
    engine::Handle<engine::Object> winVfx;
    engine::Handle<engine::Object> brokenTrapVfx;
    engine::Handle<engine::Object> getItemVfx;
    engine::Handle<FadeScene> fadeScene;
    /// Offset from the dragged hand's drag point to the finger, taken at touch down.
    float deltaX = 0, deltaY = 0;
    /// Set only by a touch down; may refer to hands of an unloaded level (they read as none).
    engine::Handle<HandController> currentHandController;
    engine::Handle<HandController> otherHandController;
    engine::Handle<Level> currentLevel;
    engine::Handle<PlayerController> currentPlayerController;
    engine::Vec3 defaultCameraPosition = kDefaultCameraPosition;
    bool isMouseDown = false;
    bool isLoadLevelDone = false;
    bool isHandlingHitTrap = false;
    /// Multiplier of the arm limit: 1 after a load, 2 after a revive.
    int32_t scaleArmLength = 1;
    engine::Handle<::LoadLevel> _loadLevel;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Losing focus ends a touch in progress as its release would: the finger's real release comes
    /// while the app is in the background and never reaches Update.
    void OnApplicationFocus(bool focused) override;

    /// Loads level `GameManager::Instance()->GetCurrentPlayLevel()` and makes it playable; logs
    /// "Level <N> loaded" as its last step. A level that cannot be loaded leaves no level playable.
    void LoadLevel();
    /// Destroys the current level's object at once; every way out of a level goes through here.
    void UnloadCurrentLevel();
    /// A trap has struck: input is blocked; a TrapAnim trap hides the character.
    void TrapHandler(Trap* trap);
    /// Puts the character back into play after a revive and doubles the arm limit.
    void HandleRevive();

    /// `limitLengthTwoHands` × `scaleArmLength`, world units.
    float GetLimitArmLength() const { return limitLengthTwoHands * static_cast<float>(scaleArmLength); }
    float GetHandVelocity() const { return handVelocity; }
    float GetTimeAutoMoveHand() const { return timeAutoMoveHand; }
    float GetFocusDistance() const { return focusDistance; }
    float GetDeltaFocusLimit() const { return deltaFocusLimit; }
    float GetDelayCheckLose() const { return delayCheckingLose; }
    float GetTimeHideNodes() const { return timeHideNodes; }
    float GetDelayAtWinBox() const { return delayAtWinBox; }
    float GetDelayAtNodeFinish() const { return delayAtNodeFinish; }
    float GetTimeShowRevive() const { return timeShowRevive; }
    float GetTimeCanCloseRevive() const { return timeCanCloseRevive; }
    int32_t GetMaxNumLevel() const { return maxLevel; }
    PlayerController* GetPlayerController() const;
    Level* GetCurrentLevel() const;

    // End of a game and the ways out of a finished level (game_controller_end.cpp).

    /// Ends the game: logs "On End Game Thang" or "On End Game Thua" and starts the win popup or the
    /// restart. `needPlayEnding` asks a loss for the level's lose ending.
    void OnEndGame(bool isWin, bool needPlayEnding);
    /// Closes the win popup, unloads the level and loads the same number again; then, if `needShowAd`,
    /// asks for an interstitial.
    void OnResetLevel(bool needShowAd);
    /// As OnResetLevel without the ad; the caller has already set the next level number.
    void OnNextLevel();
    /// Closes the win popup, unloads the level and opens the level select screen.
    void OnGoToSelectLevel();
    void EnableWinVfx(bool value);

    /// Timed routines on the controller's own object (game time).
    engine::Routine ShowInterWin();
    engine::Routine ShowPopupWin();
    engine::Routine ResetLevel();

    // Input steps, public for tests.
    void HandleMouseDown();
    void HandleMouseDrag();
    /// Where the dragged hand is sent for the pointer now: the pointer less the touch-down offset,
    /// held within the arm limit of the other hand (world x, y). Needs a picked hand pair.
    engine::Vec2 DragTarget() const;
    void HandleMouseUp();
    /// The UI hit test at the pointer's screen position.
    bool IsPointerOverUIObject() const;
    /// The pointer in world coordinates through the game camera (z 0).
    engine::Vec3 GetMousePosition() const;

private:
    /// True while touches may move hands (the gate of the per-frame tick).
    bool InputOpen() const;
};
