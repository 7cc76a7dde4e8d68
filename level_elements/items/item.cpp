#include "level_elements/items/item.h"

void Item::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "itemType", itemType);
    engine::Field(v, "isActivated", isActivated);
}
