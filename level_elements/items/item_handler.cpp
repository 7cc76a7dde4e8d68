/*
 * Plays the shared collect effect for a touched piece and leaves the flight to the current level.
 */
#include "level_elements/items/item_handler.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "level_elements/items/item_motion.h"

void ItemHandler::SetData(int index, std::function<void(int)> cb) {
    callback = std::move(cb);
    id = index;
}

void ItemHandler::EffectItem() {
    item_motion::PlayCollectEffect(object(), _collider2D.Get());
    const GameController* gc = GameController::Instance.Get();
    if (Level* level = gc ? gc->GetCurrentLevel() : nullptr) level->HandleCollectItemSameGroup(object());
}

void ItemHandler::OnCollected() {
    // The group is told right after the effect starts, at the touch, and does not wait for the
    // piece to reach the icon.
    EffectItem();
    if (callback) callback(id);
}
