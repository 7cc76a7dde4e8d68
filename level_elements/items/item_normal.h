// A single collectible (a star, say) that flies into the level's item icon when touched.
#pragma once

#include "level_elements/items/item.h"

class ItemNormal : public Item {
    ENGINE_COMPONENT(ItemNormal)

    /// The first 2D collider on the item's object: its trigger.
    engine::Handle<engine::Collider2D> _collider2D;

    /// Finds the trigger and starts the float.
    void Awake() override;
    /// Stops the float, switches the trigger off, plays the collect sound and burst.
    void Active() override;
};
