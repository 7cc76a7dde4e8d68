#include "character/foot_check.h"

#include "character/player_controller.h"
#include "engine/core/object.h"

void FootCheck::OnCollisionEnter2D(const engine::Collision2D&) {
    // The foot's own character, which is the level's current one.
    engine::Object* character = object().parent();
    if (PlayerController* player = character ? character->GetComponent<PlayerController>() : nullptr) player->FixFoot();
}
