// A piece of a different group (one gem of a set): it flies into its own slot when touched.
#pragma once

#include "level_elements/items/item_piece.h"

namespace engine {
class Object;
}

class ItemDifferentHandler : public ItemPiece {
    ENGINE_COMPONENT(ItemDifferentHandler)

    /// The piece's slot, set by the group.
    engine::Handle<engine::Object> targertTransform;
    /// Seconds of the flight to the slot; the containing level's `timeMoveCollectItem`.
    float timeMoveCollectItem = 0.5f;

    /// Also takes the flight time from the level above the piece.
    void Awake() override;
    void SetData(int index, engine::Handle<engine::Object> target, std::function<void(int)> cb);
    /// Stops the float, switches the trigger off, plays the collect sound and burst, and flies into
    /// the slot; the group hears of it when the piece lands.
    void EffectItem();

protected:
    void OnCollected() override { EffectItem(); }
};
