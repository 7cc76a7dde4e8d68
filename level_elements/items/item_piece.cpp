/*
 * Gives group pieces their waiting state and their one-time reaction to a touch, then passes
 * control to the kind's OnCollected.
 */
#include "level_elements/items/item_piece.h"

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "level_elements/items/item_motion.h"

void ItemPiece::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "isActivated", isActivated);
    engine::Field(v, "id", id);
}

void ItemPiece::Awake() {
    _collider2D = object().GetComponent<engine::Collider2D>();
    item_motion::StartFloat(object());
}

void ItemPiece::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!item_motion::PassesContactTest(other, isActivated)) return;
    // Set before OnCollected, so further contacts in the same step are ignored.
    isActivated = true;
    OnCollected();
}
