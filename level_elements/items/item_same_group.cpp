/*
 * Counts down a row of alike pieces. Awake gives each piece an id and a callback to ActiveItem,
 * which removes the touched piece from `listItemHandlers`. When the list is empty the group marks
 * itself collected and reports to the current level.
 */
#include "level_elements/items/item_same_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "level_elements/items/item_handler.h"

void ItemSameGroup::Fields(engine::FieldVisitor& v) {
    Item::Fields(v);
    engine::Field(v, "listItemHandlers", listItemHandlers);
}

void ItemSameGroup::Awake() {
    itemType = ItemType::SameGroup;
    allPieces.clear();
    engine::Handle<ItemSameGroup> self(this);
    for (size_t i = 0; i < listItemHandlers.size(); ++i) {
        if (ItemHandler* piece = listItemHandlers[i].Get()) {
            // Holds a handle, so a piece that outlives its group calls into nothing.
            piece->callback = [self](int id) {
                if (ItemSameGroup* group = self.Get()) group->ActiveItem(id);
            };
            piece->id = static_cast<int32_t>(i);
            allPieces.emplace_back(piece);
        }
    }
}

void ItemSameGroup::ActiveItem(int id) {
    engine::Log::Info("Active Item Same Group");
    // Ids keep the original indexes while the list shrinks, so the piece is looked up by id and
    // not by position.
    auto it = std::find_if(listItemHandlers.begin(), listItemHandlers.end(),
                           [id](const engine::Handle<ItemHandler>& h) { return h && h->id == id; });
    if (it != listItemHandlers.end()) listItemHandlers.erase(it);
    if (!listItemHandlers.empty()) return;
    // The flag goes up before the report, so the level already finds the group collected.
    isActivated = true;
    const GameController* gc = GameController::Instance.Get();
    if (Level* level = gc ? gc->GetCurrentLevel() : nullptr) level->OnCollectItem(this);
}
