/*
 * Finds the item's trigger and starts its float on waking, then hands that trigger to the shared
 * collect effect when the contact handler in Item calls Active.
 */
#include "level_elements/items/item_normal.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "level_elements/items/item_motion.h"

void ItemNormal::Awake() {
    itemType = ItemType::Normal;
    _collider2D = object().GetComponent<engine::Collider2D>();
    item_motion::StartFloat(object());
}

void ItemNormal::Active() { item_motion::PlayCollectEffect(object(), _collider2D.Get()); }
