// The four ways a game ends, and the revive.
#include "audio/sound_manager.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/log.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "level_elements/items/item.h"
#include "level_elements/traps/trap.h"
#include "ui/view_controller.h"

namespace {

// A missing controller counts as not falling.
bool IsFalling(const engine::Handle<PlayerController>& pc) { return pc && pc->IsDropping(); }

}  // namespace

// Claims the end before the delay starts. From then on a second win box, a trap strike and a
// pending fall timeout all find isCheckingEnd set and do nothing.
void Level::CheckWin() {
    if (!IsFalling(playerController) || isCheckingEnd) return;
    isCheckingEnd = true;
    DeactivateTrap();
    StartRoutine(OnCheckWin());
}

engine::Routine Level::OnCheckWin() {
    co_await engine::WaitSeconds(GameController::Instance->GetDelayAtWinBox());
    if (hasCheckedWin) co_return;
    // The items are counted after the wait, so one collected during the delay still counts towards
    // the win.
    GameController::Instance->OnEndGame(AllItemsCollected(), true);
    hasCheckedWin = true;
}

// Does not claim the end itself: during the delay a win box or a trap may still set isCheckingEnd
// first, and DelayCheckEnd then gives way.
void Level::CheckEnd() {
    if (IsFalling(playerController)) StartRoutine(DelayCheckEnd());
}

engine::Routine Level::DelayCheckEnd() {
    co_await engine::WaitSeconds(GameController::Instance->GetDelayCheckLose());
    if (isCheckingEnd) co_return;
    isCheckingEnd = true;
    if (!hasCheckedWin) GameController::Instance->OnEndGame(false, playEndingWhenDropLose);
}

// Only the first strike counts, since the flag is set before anything else happens. The trap is
// remembered because CallbackRevive breaks it when the player accepts.
void Level::LoseByTrap(Trap* trap) {
    if (isCheckingEnd) return;
    isCheckingEnd = true;
    if (PlayerController* pc = playerController.Get()) pc->HandleHitTrap();
    GameController::Instance->TrapHandler(trap);
    trapHit = trap;
    if (IsFalling(playerController)) {
        GameController::Instance->OnEndGame(false, playEndingWhenHitTrap);
    } else {
        StartRoutine(OnLoseByTrap());
    }
}

engine::Routine Level::OnLoseByTrap() {
    SoundManager::Instance()->PauseEnvironmentSound(true);
    co_await engine::WaitSeconds(1.5f);
    // The answer can come long after this routine has finished, so the callback holds the level
    // weakly and does nothing once it is gone.
    engine::Handle<Level> self(this);
    ViewController* vc = GameManager::Instance()->GetViewController();
    auto callback = [self](bool isRevive) {
        if (Level* level = self.Get()) level->CallbackRevive(isRevive);
    };
    if (vc) {
        vc->OpenRevive(callback);
    } else {
        // With no view controller nobody can be asked, which counts as a refusal.
        callback(false);
    }
}

// A refusal leaves isCheckingEnd set, so no other end can start afterwards. On acceptance the
// striking trap is broken before the traps are unpaused.
void Level::CallbackRevive(bool isRevive) {
    if (!isRevive) {
        engine::Log::Info("User do not click revive");
        GameController::Instance->OnEndGame(false, playEndingWhenHitTrap);
        return;
    }
    engine::Log::Info("User click revive");
    SoundManager* sm = SoundManager::Instance();
    if (Trap* t = trapHit.Get()) {
        t->Broken();
        sm->PlaySFX(sm->trapExplosion, 1);
    }
    GameController::Instance->HandleRevive();
    PauseAllTrap(false);
    sm->PauseEnvironmentSound(false);
}

// A hand without a current node has no place to return to and is left as it is.
void Level::MoveHandWhenRevive(HandController* handController) {
    if (!handController) return;
    Node* node = handController->GetCurrentNode();
    if (!node) return;
    handController->SetHandToPos(node->transform().position().xy());
    handController->SetActiveHand(false);
    handController->SetHandHitTrap(false);
}

void Level::HandleRevive() {
    // Without this reset the next win box, fall or trap strike would be ignored.
    isCheckingEnd = false;
    for (const auto& h : listNodes) {
        if (Node* n = h.Get()) n->Focus(false);
    }
    if (PlayerController* pc = playerController.Get()) pc->OnRevive();
}
