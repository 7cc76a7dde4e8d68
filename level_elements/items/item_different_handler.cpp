/*
 * Sends a touched piece to its own slot and tells the group on arrival. Awake picks up the flight
 * time, the group supplies the slot and callback, and EffectItem uses all three.
 */
#include "level_elements/items/item_different_handler.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "game/level.h"
#include "level_elements/items/item_motion.h"

void ItemDifferentHandler::Awake() {
    ItemPiece::Awake();
    // The search starts at the piece's own object and stops at the nearest level above it; without
    // one the default of 0.5 seconds stays.
    for (const engine::Object* o = &object(); o; o = o->parent()) {
        if (const Level* level = o->GetComponent<Level>()) {
            timeMoveCollectItem = level->timeMoveCollectItem;
            break;
        }
    }
}

void ItemDifferentHandler::SetData(int index, engine::Handle<engine::Object> target, std::function<void(int)> cb) {
    id = index;
    targertTransform = target;
    callback = std::move(cb);
}

void ItemDifferentHandler::EffectItem() {
    item_motion::PlayCollectEffect(object(), _collider2D.Get());
    const engine::Object* slot = targertTransform.Get();
    if (!slot) return;
    engine::Handle<ItemDifferentHandler> self(this);
    item_motion::Fly(object(), *slot, timeMoveCollectItem, [self] {
        ItemDifferentHandler* piece = self.Get();
        if (!piece) return;
        // The piece is hidden before the callback lights the slot, so the slot's picture takes its
        // place.
        piece->object().SetActive(false);
        if (piece->callback) piece->callback(piece->id);
    });
}
