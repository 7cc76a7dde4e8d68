// The runtime of one loaded level: the drop-target choice, the drop, the end of the game (win box,
// fall timeout, trap strike and revive), the ending displays, the traps and the hints.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/focus_rule.h"
#include "level_elements/features/result.h"

namespace engine {
class Object;
class SpriteRenderer;
class LineRenderer;
struct Sprite;
}  // namespace engine
class PlayerController;
class HandController;
class Node;
class Item;
class Trap;
class FeatureEnd;
class HandTutorial;

/// On the root of every level asset. Asset fields come from the level file; state fields start at
/// their defaults in every fresh copy (a restart loads a new copy).
class Level : public engine::Component {
    ENGINE_COMPONENT(Level)

    /// The level being played (GameController.GetCurrentLevel()), or null when none is loaded or no
    /// controller exists: the one way code outside the controller reaches it.
    static Level* Current();

    // Asset fields.
    engine::Handle<PlayerController> playerController;  ///< required
    std::string title;
    engine::AudioClipRef environmentSound;  ///< optional ambience loop
    std::vector<engine::Handle<Node>> listNodes;  ///< required: every grab node the hands can use
    std::vector<engine::Handle<Item>> items;
    engine::Handle<engine::SpriteRenderer> spItems;
    /// The icon's picture once something is collected (a sprite name in data files).
    std::string spItemActiveName;
    std::shared_ptr<engine::Sprite> spItemActive;
    std::vector<engine::Handle<Trap>> traps;
    bool playEndingWhenHitTrap = true;
    bool playEndingWhenDropLose = false;
    std::vector<engine::Handle<FeatureEnd>> endingFeatures;
    engine::AudioClipRef sfxEndingWin;
    engine::AudioClipRef sfxEndingLose;
    std::vector<engine::Handle<engine::Object>> listHide;
    engine::Handle<engine::Object> targetPosition;
    /// The hint steps in order, world-space lines of two or more points, starting hidden.
    std::vector<engine::Handle<engine::LineRenderer>> listLineHint;
    engine::Handle<HandTutorial> handTutorial;
    // State.
    bool hasCheckedWin = false;
    /// Settling an end (win box, fall timeout or trap strike); cleared only by a revive.
    bool isCheckingEnd = false;
    /// Seconds of an item's flight to its icon.
    float timeMoveCollectItem = 0.5f;
    engine::Handle<Trap> trapHit;
    engine::Handle<Node> focusNode;
    int32_t stepHint = 0;
    bool isHint = false;
    bool hasBrokenTrap = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    /// The first frame: ending displays to NORMAL and the ambience loop.
    void Start() override;

    /// Highlights the nearest free node within reach of the dragged hand that the other hand can
    /// still reach (see ChooseFocusNode).
    void CheckFocusNode(HandController* handController, HandController* otherHandController);
    /// Glides the released hand onto the focus node, or lets the character fall when there is none.
    void DropHand(HandController* handController);
    /// End of a glide: the finish check and the landing effect.
    void CheckAutoReleaseHands(Node* currentNode);

    // End of the game (level_end.cpp).

    /// The win box felt the falling character: the end is settled after `delayAtWinBox`.
    void CheckWin();
    /// The character started to fall: the loss comes after `delayCheckingLose` unless an end is
    /// settled first.
    void CheckEnd();
    /// A trap struck: a loss at once while falling, else a revive offer after 1.5 s.
    void LoseByTrap(Trap* trap);
    void CallbackRevive(bool isRevive);
    void MoveHandWhenRevive(HandController* handController);
    void HandleRevive();
    engine::Routine OnCheckWin();
    engine::Routine DelayCheckEnd();
    engine::Routine OnLoseByTrap();

    /// Hides (true) or shows the character.
    void HidePlayer(bool value);
    void PlayEndingFeature(Result result);
    /// Fades every grab node out over `timeHideNodes`.
    void HideAllNode();
    void HideListHide();
    void PauseAllTrap(bool value);
    void DeactivateTrap();
    /// The break-trap reward: breaks every trap, once per level copy.
    void DoBroken();

    // Items (level_items.cpp).

    /// Flies a normal item into the icon; the icon lights when it lands.
    void HandleCollectItem(Item* item);
    /// Flies a same-group piece into the icon; it goes when it lands.
    void HandleCollectItemSameGroup(engine::Object& itemTransform);
    /// Lights the icon, unless the item is a different group (its slots light instead).
    void OnCollectItem(Item* item);
    /// Every item of the level is collected (a level without items is).
    bool AllItemsCollected() const;
    /// Hides the collected-item icon and every different group's slots.
    void HideSpriteItemCollect();

    // Hints (level_hint.cpp).

    /// Waits 0.5 s of game time, then DoHint on this copy if it still exists. Meant to run on the
    /// game controller's object.
    engine::Routine DoHintRoutine();
    /// Switches hints on and shows the first step; nothing without lines or when already on.
    void DoHint();
    /// Shows step `stepHint`, hides the others, moves to the next step.
    void OnHint();
    void HideHint();

    PlayerController* GetPlayerController() const;
    const std::string& GetTitle() const { return title; }
    bool IsCheckingEnd() const { return isCheckingEnd; }
    /// World position of `targetPosition`, or (0, 0, -10) when it is not set.
    engine::Vec3 GetTargetPosition() const;

private:
    void StartRoutine(engine::Routine routine);
    /// Reused every drag frame so the focus choice allocates nothing.
    std::vector<FocusCandidate> focusScratch_;
};
