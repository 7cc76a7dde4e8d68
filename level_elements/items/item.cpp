/*
 * Handles the touch that collects an item: the contact test, the flag, the kind's own effect
 * through Active, and last the report to the current level.
 */
#include "level_elements/items/item.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "level_elements/items/item_motion.h"

void Item::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "itemType", itemType);
    engine::Field(v, "isActivated", isActivated);
}

void Item::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!item_motion::PassesContactTest(other, isActivated)) return;
    // Set before anything else runs, so a second body part entering in the same step fails the
    // test above and the item is not reported twice.
    isActivated = true;
    engine::Log::Info("Collect item col = " + other.object().name());
    Active();
    const GameController* gc = GameController::Instance.Get();
    if (Level* level = gc ? gc->GetCurrentLevel() : nullptr) {
        level->HandleCollectItem(this);
        level->OnCollectItem(this);
    }
}
