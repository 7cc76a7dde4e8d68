/*
 * Tracks a set of distinct pieces until the last one has landed. Awake wires each piece to its
 * slot and to ActiveItem, and a piece calls back when its flight ends. ActiveItem then lights the
 * slot and drops the piece from `listItemDifferentHandlers`; the empty list is what marks the set
 * as collected and reports it to the level. Pieces, slots and pictures are matched by their
 * original index.
 */
#include "level_elements/items/item_different_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "game/scenery_art.h"
#include "level_elements/items/item_different_handler.h"

void ItemDifferentGroup::Fields(engine::FieldVisitor& v) {
    Item::Fields(v);
    engine::Field(v, "listItemDifferentHandlers", listItemDifferentHandlers);
    engine::Field(v, "listItems", listItems);
    engine::Field(v, "listSpActive", listSpActiveNames);
}

void ItemDifferentGroup::Awake() {
    itemType = ItemType::DifferentGroup;
    // Both lists are rebuilt from the start, so running Awake again does not append duplicates.
    listSpActive.clear();
    allPieces.clear();
    for (const std::string& name : listSpActiveNames) listSpActive.push_back(ResolveSpriteName(*this, "listSpActive", name));
    engine::Handle<ItemDifferentGroup> self(this);
    for (size_t i = 0; i < listItemDifferentHandlers.size(); ++i) {
        ItemDifferentHandler* piece = listItemDifferentHandlers[i].Get();
        if (!piece) continue;
        // The id is the piece's index in the full list and stays the same while that list shrinks.
        piece->id = static_cast<int32_t>(i);
        allPieces.emplace_back(piece);
        // With fewer slots than pieces, the extra pieces get an empty target handle.
        const engine::SpriteRenderer* slot = i < listItems.size() ? listItems[i].Get() : nullptr;
        piece->targertTransform = slot ? slot->object().handle() : engine::Handle<engine::Object>();
        // The piece stores this callback, so it holds a handle to the group instead of a raw
        // pointer that could dangle.
        piece->callback = [self](int id) {
            if (ItemDifferentGroup* group = self.Get()) group->ActiveItem(id);
        };
    }
}

void ItemDifferentGroup::ActiveItem(int id) {
    engine::Log::Info("Active Item Different Group");
    // Searches by id because positions shift: after piece 0 of three has landed, piece 2 sits at
    // position 1, yet its slot and picture are still at index 2.
    auto it = std::find_if(listItemDifferentHandlers.begin(), listItemDifferentHandlers.end(),
                           [id](const engine::Handle<ItemDifferentHandler>& h) { return h && h->id == id; });
    if (it != listItemDifferentHandlers.end()) {
        const auto index = static_cast<size_t>(id);
        engine::SpriteRenderer* slot = index < listItems.size() ? listItems[index].Get() : nullptr;
        if (slot && index < listSpActive.size()) slot->SetSprite(listSpActive[index]);
        listItemDifferentHandlers.erase(it);
    }
    if (!listItemDifferentHandlers.empty()) return;
    // Set before the level is told, so the level sees the group as collected during the call.
    isActivated = true;
    const GameController* gc = GameController::Instance.Get();
    if (Level* level = gc ? gc->GetCurrentLevel() : nullptr) level->OnCollectItem(this);
}

// Deactivates the slots' objects; the pieces and the lists stay as they are.
void ItemDifferentGroup::HideItems() {
    for (const auto& h : listItems) {
        if (engine::SpriteRenderer* slot = h.Get()) slot->object().SetActive(false);
    }
}
