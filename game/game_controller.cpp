/*
 * Turns the pointer into hand moves and swaps levels in and out. On each frame with input open,
 * Update routes a press, a hold or a release to HandleMouseDown, HandleMouseDrag or HandleMouseUp;
 * the press picks the hand pair that the other two use. LoadLevel destroys the old copy, takes the
 * character and hands from the new one, resets the per-level state and opens input. TrapHandler
 * closes input through isHandlingHitTrap, and HandleRevive or the next successful load clears that
 * flag. Handles are looked up at each use, because a level can be destroyed between frames.
 */
#include "game/game_controller.h"

#include <string>

#include "audio/sound_manager.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/assert.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/drag_limit.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "level_elements/traps/trap.h"
#include "sdk/analytics/tracking_utils.h"
#include "ui/fade_scene.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/ui_hit_test.h"
#include "ui/view_controller.h"

namespace {

engine::Vec2 PositionOf(const engine::Component& c) { return c.transform().position().xy(); }

}  // namespace

void GameController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "maxLevel", maxLevel);
    engine::Field(v, "handVelocity", handVelocity);
    engine::Field(v, "limitLengthTwoHands", limitLengthTwoHands);
    engine::Field(v, "timeAutoMoveHand", timeAutoMoveHand);
    engine::Field(v, "focusDistance", focusDistance);
    engine::Field(v, "deltaFocusLimit", deltaFocusLimit);
    engine::Field(v, "delayCheckingLose", delayCheckingLose);
    engine::Field(v, "timeHideNodes", timeHideNodes);
    engine::Field(v, "delayAtWinBox", delayAtWinBox);
    engine::Field(v, "delayAtNodeFinish", delayAtNodeFinish);
    engine::Field(v, "timeShowRevive", timeShowRevive);
    engine::Field(v, "timeCanCloseRevive", timeCanCloseRevive);
    engine::Field(v, "gameplayView", gameplayView);
    engine::Field(v, "trapHitVfx", trapHitVfx);
    engine::Field(v, "winVfx", winVfx);
    engine::Field(v, "brokenTrapVfx", brokenTrapVfx);
    engine::Field(v, "getItemVfx", getItemVfx);
    engine::Field(v, "fadeScene", fadeScene);
}

void GameController::Awake() {
    Instance = this;
    // Remembers where the scene put the camera, so that LoadLevel can undo moves made during a
    // level. Without a main camera the header's default stays.
    if (const engine::Camera* cam = engine::Camera::main()) defaultCameraPosition = cam->transform().position();
    // The leading :: is needed: inside this class the plain name LoadLevel means the method, not
    // the component.
    _loadLevel = object().GetComponent<::LoadLevel>();
}

void GameController::Start() { isLoadLevelDone = false; }

PlayerController* GameController::GetPlayerController() const { return currentPlayerController.Get(); }
Level* GameController::GetCurrentLevel() const { return currentLevel.Get(); }

// Every condition must hold on the same frame. After OnGoToSelectLevel isLoadLevelDone is still
// true, but the handle of the destroyed level reads as null, so the last line keeps input closed.
bool GameController::InputOpen() const {
    if (!isLoadLevelDone || isHandlingHitTrap) return false;
    const ViewController* vc = GameManager::Instance()->GetViewController();
    if (!vc || vc->GetViewState() != ViewState::GamePlay) return false;
    const PlayerController* pc = currentPlayerController.Get();
    const Level* level = currentLevel.Get();
    return pc && level && !pc->IsDropping() && !level->IsCheckingEnd();
}

void GameController::Update() {
    if (!InputOpen()) return;
    // isMouseDown records that the press was accepted. A press that starts over the UI leaves it
    // false, so the hold and the release of that same touch are ignored too, even if the finger
    // slides off the UI.
    if (engine::Input::GetMouseButtonDown(0) && !isMouseDown && !IsPointerOverUIObject()) {
        isMouseDown = true;
        HandleMouseDown();
    } else if (engine::Input::GetMouseButton(0) && isMouseDown) {
        HandleMouseDrag();
    } else if (engine::Input::GetMouseButtonUp(0) && isMouseDown) {
        isMouseDown = false;
        HandleMouseUp();
    }
}

void GameController::OnApplicationFocus(bool focused) {
    if (focused || !isMouseDown || !InputOpen()) return;
    // With the flag cleared, a release reported after the app returns fails the isMouseDown test
    // in Update, so the hand is not dropped twice.
    isMouseDown = false;
    HandleMouseUp();
}

bool GameController::IsPointerOverUIObject() const { return UiHitTest::IsOverUI(engine::Input::mousePosition()); }

engine::Vec3 GameController::GetMousePosition() const {
    const engine::Camera* cam = engine::Camera::main();
    return cam ? cam->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vec3{};
}

void GameController::HandleMouseDown() {
    engine::Log::Info("Handle Mouse Down");
    HandController* left = leftHandController.Get();
    HandController* right = rightHandController.Get();
    if (!left || !right) return;
    const engine::Vec2 p = GetMousePosition().xy();
    const float dL = engine::Vec2::Distance(PositionOf(*left), p);
    const float dR = engine::Vec2::Distance(PositionOf(*right), p);
    // Both lines use the same comparison, so the two hands always come out different; at equal
    // distance the left one is dragged.
    HandController* current = dL <= dR ? left : right;
    HandController* other = dL <= dR ? right : left;
    currentHandController = current;
    otherHandController = other;
    current->SetActiveHand(true);
    other->SetActiveHand(false);
    if (const engine::Object* point = current->GetPointMove()) {
        const engine::Vec3 dragPoint = point->transform().position();
        // Keeps the hand from jumping to the finger. A press at (2.5, 1) with the drag point at
        // (2, 1) stores (0.5, 0); moving the finger to (4, 3) then asks for (3.5, 3).
        deltaX = p.x - dragPoint.x;
        deltaY = p.y - dragPoint.y;
    }
    if (Level* level = currentLevel.Get()) level->CheckFocusNode(current, other);
    if (PlayerController* pc = currentPlayerController.Get()) pc->HeadFolowMovingHand(current);
    SoundManager* sm = SoundManager::Instance();
    sm->PlaySFX(sm->handOpen, 1);
}

engine::Vec2 GameController::DragTarget() const {
    const engine::Vec3 p = GetMousePosition();
    // The limit is measured from the hand that is not being dragged. That handle is used here
    // without a null check, so callers test it first, as HandleMouseDrag does.
    return ClampToArmLimit({p.x - deltaX, p.y - deltaY}, PositionOf(*otherHandController), GetLimitArmLength());
}

void GameController::HandleMouseDrag() {
    HandController* current = currentHandController.Get();
    HandController* other = otherHandController.Get();
    if (!current || !other) return;
    current->MouseDrag(DragTarget());
    if (Level* level = currentLevel.Get()) level->CheckFocusNode(current, other);
    if (PlayerController* pc = currentPlayerController.Get()) pc->HeadFolowMovingHand(current);
}

void GameController::HandleMouseUp() {
    HandController* current = currentHandController.Get();
    // Update and OnApplicationFocus have already passed InputOpen; the trap test repeated here
    // also covers direct calls. Without a picked hand there is nothing to drop.
    if (!current || isHandlingHitTrap) return;
    if (engine::Object* point = current->GetPointMove()) {
        // Stops the drag point's body, which would otherwise keep the velocity it had at the
        // moment of release.
        if (auto* body = point->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    }
    current->SetActiveHand(false);
    // The level decides the outcome: the hand goes to the node last highlighted by CheckFocusNode,
    // or the character falls if there is none.
    if (Level* level = currentLevel.Get()) level->DropHand(current);
}

void GameController::LoadLevel() {
    ENGINE_PHASE("level");
    if (engine::Camera* cam = engine::Camera::main()) cam->transform().SetPosition(defaultCameraPosition);
    // Callers unload the previous copy first; one left behind must not stay live beside the new one.
    UnloadCurrentLevel();
    const int32_t number = GameManager::Instance()->GetCurrentPlayLevel();
    ::LoadLevel* loader = _loadLevel.Get();
    Level* level = ENGINE_CHECK(loader, "GameController needs a LoadLevel on its object") ? loader->Load(number) : nullptr;
    currentLevel = level;
    if (!level) {
        // The previous copy is gone; the HUD stays up with no level and input stays off.
        engine::Log::Error("No level is playable: level " + std::to_string(number) + " failed to load");
        currentPlayerController.Reset();
        isLoadLevelDone = false;
        return;
    }
    PlayerController* pc = level->GetPlayerController();
    ENGINE_ASSERT(pc && pc->GetLeftHandController() && pc->GetRightHandController(),
                  "the level loader passes only a level with a character and both hands");
    currentPlayerController = pc;
    leftHandController = pc->GetLeftHandController();
    rightHandController = pc->GetRightHandController();
    // The new hands start on their nodes before input opens, so the first press measures its
    // distances from there.
    leftHandController->SetHandToCurrentNodePos();
    rightHandController->SetHandToCurrentNodePos();
    if (GameplayView* view = gameplayView.Get(); ENGINE_CHECK(view, "GameController.gameplayView is not set")) {
        ENGINE_PHASE("hud");
        view->UpdateUI();
    }
    // A win switches this effect on in OnEndGame. It belongs to the controller and not to the
    // level, so unloading the level does not switch it off.
    EnableWinVfx(false);
    isHandlingHitTrap = false;
    scaleArmLength = 1;
    // A finger held down across the reload has no accepted press any more, so it cannot drag the
    // new level's hands until it is lifted and pressed again.
    isMouseDown = false;
    isLoadLevelDone = true;
    // Level 1 is the only one whose hint starts by itself on loading.
    if (number == 1) engine::Runtime::Current().routines().Start(object(), level->DoHintRoutine());
    {
        ENGINE_PHASE("analytics");
        TrackingUtils::PushStartLevelAnalytics(number);
    }
    engine::Log::Info("Level " + std::to_string(number) + " loaded");
}

void GameController::TrapHandler(Trap* trap) {
    // Input closes even when trap is null; the trap is needed only to decide whether the character
    // is hidden.
    isHandlingHitTrap = true;
    Level* level = currentLevel.Get();
    if (trap && level && trap->trapType == TrapType::TrapAnim) level->HidePlayer(true);
}

void GameController::HandleRevive() {
    Level* level = currentLevel.Get();
    if (level) {
        level->HidePlayer(false);
        // The hand passed on is the one picked by the last press, and is null if no press has
        // picked one or its level is gone.
        level->MoveHandWhenRevive(currentHandController.Get());
    }
    isHandlingHitTrap = false;
    if (level) level->HandleRevive();
    isMouseDown = false;
    // Stays in force until the next successful LoadLevel sets it back to 1. With
    // limitLengthTwoHands at 3, the hands may then be 6 apart instead of 3.
    scaleArmLength = 2;
}
