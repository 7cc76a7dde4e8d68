// A row of alike pieces (coins): collected when its last piece is touched.
#pragma once

#include <vector>

#include "level_elements/items/item.h"

class ItemHandler;

class ItemSameGroup : public Item {
    ENGINE_COMPONENT(ItemSameGroup)

    /// The pieces still waiting; each collected one leaves the list.
    std::vector<engine::Handle<ItemHandler>> listItemHandlers;

    void Fields(engine::FieldVisitor& v) override;
    /// Gives every piece its index and this group's ActiveItem.
    void Awake() override;
    /// Only the pieces react to contacts.
    void OnTriggerEnter2D(engine::Collider2D&) override {}
    /// The piece `id` was touched.
    void ActiveItem(int id);
};
