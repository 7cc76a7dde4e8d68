/*
 * Runs one loaded level: which grab node a dragged hand may take, what a release does, and how
 * nodes, traps and ending features react together. The controller calls CheckFocusNode at touch
 * down and during a drag, which leaves its choice in focusNode; DropHand acts on that choice at
 * release. The scene lists hold handles, so each loop skips entries that are gone.
 */
#include "game/level.h"

#include "audio/sound_manager.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/line_renderer.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_controller.h"
#include "game/hand_tutorial.h"
#include "game/scenery_art.h"
#include "level_elements/features/feature_end.h"
#include "level_elements/items/item.h"
#include "level_elements/traps/trap.h"

namespace {

engine::Vec2 PositionOf(const engine::Component& c) { return c.transform().position().xy(); }

}  // namespace

void Level::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "playerController", playerController);
    engine::Field(v, "title", title);
    engine::Field(v, "environmentSound", environmentSound);
    engine::Field(v, "listNodes", listNodes);
    engine::Field(v, "items", items);
    engine::Field(v, "spItems", spItems);
    engine::Field(v, "spItemActive", spItemActiveName);
    engine::Field(v, "traps", traps);
    engine::Field(v, "playEndingWhenHitTrap", playEndingWhenHitTrap);
    engine::Field(v, "playEndingWhenDropLose", playEndingWhenDropLose);
    engine::Field(v, "endingFeatures", endingFeatures);
    engine::Field(v, "sfxEndingWin", sfxEndingWin);
    engine::Field(v, "sfxEndingLose", sfxEndingLose);
    engine::Field(v, "listHide", listHide);
    engine::Field(v, "targetPosition", targetPosition);
    engine::Field(v, "listLineHint", listLineHint);
    engine::Field(v, "handTutorial", handTutorial);
    engine::Field(v, "timeMoveCollectItem", timeMoveCollectItem);
}

void Level::Awake() {
    spItemActive = ResolveSpriteName(*this, "spItemActive", spItemActiveName);
    // Sized once for all nodes, because CheckFocusNode refills this buffer on every frame of a
    // drag.
    focusScratch_.reserve(listNodes.size());
}

void Level::Start() {
    PlayEndingFeature(Result::NORMAL);
    if (environmentSound.clip) SoundManager::Instance()->PlayEnvironmentSound(environmentSound, true, 1);
}

void Level::StartRoutine(engine::Routine routine) {
    engine::Runtime::Current().routines().Start(object(), std::move(routine));
}

PlayerController* Level::GetPlayerController() const { return playerController.Get(); }

void Level::CheckFocusNode(HandController* handController, HandController* otherHandController) {
    const GameController* gc = GameController::Instance.Get();
    if (!handController || !otherHandController || !gc) return;
    focusScratch_.clear();
    for (const auto& h : listNodes) {
        const Node* n = h.Get();
        // A node gone from the level can never be offered.
        focusScratch_.push_back(n ? FocusCandidate{PositionOf(*n), n->HasHand()} : FocusCandidate{{}, true});
    }
    // The second limit allows some slack: an arm limit of 3 and a delta of 0.2 give 3.2, or 6.2
    // once a revive has doubled the arm limit.
    const FocusLimits limits{gc->GetFocusDistance(), gc->GetLimitArmLength() + gc->GetDeltaFocusLimit()};
    const int chosen = ChooseFocusNode(focusScratch_, PositionOf(*handController), PositionOf(*otherHandController), limits);
    Node* focus = chosen >= 0 ? listNodes[static_cast<size_t>(chosen)].Get() : nullptr;
    // Also set to null when no node qualifies, so a release after moving away from a node does not
    // grab it.
    focusNode = focus;
    for (const auto& h : listNodes) {
        if (Node* n = h.Get()) n->Focus(n == focus);
    }
}

void Level::DropHand(HandController* handController) {
    Node* focus = focusNode.Get();
    // With no node in reach, letting go drops the whole character and not just the hand.
    if (!focus) {
        if (PlayerController* pc = playerController.Get()) pc->DropCharacter();
        return;
    }
    // Must come before SetCurrentNode, which would make the two nodes equal. Putting the hand back
    // on the node it came from does not call OnHint.
    if (isHint && handController->GetCurrentNode() != focus) OnHint();
    handController->SetCurrentNode(focus);
    // The glide can outlast the level, so the callback goes through a handle and does nothing once
    // the level is gone.
    engine::Handle<Level> self(this);
    handController->MoveTarget(PositionOf(*focus), CurrentTuning().timeAutoMoveHand, [self](Node* node) {
        if (Level* level = self.Get()) level->CheckAutoReleaseHands(node);
    });
    // Marked as held now and not when the glide ends, so that CheckFocusNode already sees the node
    // as taken if the other hand is dragged meanwhile.
    if (Node* held = handController->GetCurrentNode()) held->SetHasHand(true);
    focus->Focus(false);
    SoundManager* sm = SoundManager::Instance();
    sm->PlaySFX(sm->nodeSound, 1);
}

void Level::CheckAutoReleaseHands(Node* currentNode) {
    if (PlayerController* pc = playerController.Get()) pc->CheckAutoReleaseHand();
    if (currentNode) currentNode->ShowHanded();
}

void Level::HidePlayer(bool value) {
    // The flag is inverted: true hides the character by deactivating its object, false brings it
    // back.
    if (PlayerController* pc = playerController.Get()) pc->object().SetActive(!value);
}

// Every feature gets the result, including the NORMAL sent by Start. Only WIN and LOSE have a
// sound, played when the level sets a clip for it.
void Level::PlayEndingFeature(Result result) {
    for (const auto& h : endingFeatures) {
        if (FeatureEnd* f = h.Get()) f->ActiveFeature(result);
    }
    SoundManager* sm = SoundManager::Instance();
    if (result == Result::LOSE && sfxEndingLose.clip) sm->PlaySFX(sfxEndingLose, 1);
    if (result == Result::WIN && sfxEndingWin.clip) sm->PlaySFX(sfxEndingWin, 1);
}

void Level::HideAllNode() {
    const float time = CurrentTuning().timeHideNodes;
    for (const auto& h : listNodes) {
        if (Node* n = h.Get()) n->Fadeout(time);
    }
}

void Level::HideListHide() {
    for (const auto& h : listHide) {
        if (engine::Object* o = h.Get()) o->SetActive(false);
    }
}

void Level::PauseAllTrap(bool value) {
    for (const auto& h : traps) {
        if (Trap* t = h.Get()) t->Pause(value);
    }
}

void Level::DeactivateTrap() {
    for (const auto& h : traps) {
        if (Trap* t = h.Get()) t->Deactivate();
    }
}

void Level::DoBroken() {
    // Several callers may ask for this; the flag lets the traps break and the explosion sound play
    // only once per loaded level.
    if (hasBrokenTrap) return;
    hasBrokenTrap = true;
    for (const auto& h : traps) {
        if (Trap* t = h.Get()) t->Broken();
    }
    SoundManager* sm = SoundManager::Instance();
    sm->PlaySFX(sm->trapExplosion, 1);
}

engine::Vec3 Level::GetTargetPosition() const {
    if (const engine::Object* t = targetPosition.Get()) return t->transform().position();
    return kDefaultCameraPosition;
}

// Null both when no controller is running and when its level has been unloaded, so callers must
// check the result.
Level* Level::Current() {
    const GameController* gc = GameController::Instance.Get();
    return gc ? gc->GetCurrentLevel() : nullptr;
}
