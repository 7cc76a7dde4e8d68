#include "character/foot_check.h"

#include "character/player_controller.h"
#include "game/game_controller.h"

void FootCheck::OnCollisionEnter2D(const engine::Collision2D&) {
    if (GameController* game = GameController::Instance.Get()) {
        if (PlayerController* player = game->currentPlayerController.Get()) player->FixFoot();
    }
}
