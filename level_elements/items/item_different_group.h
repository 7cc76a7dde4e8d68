// A set of distinct pieces (gems), each with its own slot in the level: a slot lights when its piece
// lands in it, and the set is collected when its last piece has landed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level_elements/items/item.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine
class ItemDifferentHandler;

class ItemDifferentGroup : public Item {
    ENGINE_COMPONENT(ItemDifferentGroup)

    /// The pieces still on their way; each landed one leaves the list.
    std::vector<engine::Handle<ItemDifferentHandler>> listItemDifferentHandlers;
    /// One slot per piece, paired by index.
    std::vector<engine::Handle<engine::SpriteRenderer>> listItems;
    /// Each slot's picture once its piece has landed (sprite names in data files).
    std::vector<std::string> listSpActiveNames;
    std::vector<std::shared_ptr<engine::Sprite>> listSpActive;

    void Fields(engine::FieldVisitor& v) override;
    /// Resolves the slot pictures and gives every piece its index, slot and this group's ActiveItem.
    void Awake() override;
    /// The piece `id` has landed in its slot.
    void ActiveItem(int id);
    /// Hides every slot.
    void HideItems();
};
