// A piece of a same group (one coin of a row): it flies into the level's item icon when touched.
#pragma once

#include "level_elements/items/item_piece.h"

class ItemHandler : public ItemPiece {
    ENGINE_COMPONENT(ItemHandler)

    void SetData(int index, std::function<void(int)> cb);
    /// Stops the float, switches the trigger off, plays the collect sound, flies into the icon and
    /// leaves the collect burst.
    void EffectItem();

protected:
    void OnCollected() override;
};
