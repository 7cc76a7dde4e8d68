/*
 * Copies the target's position to the dot on each fixed tick, skipping it while either handle is
 * empty.
 */
#include "character/line_update.h"

#include "engine/core/object.h"

void LineUpdate::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "dot", dot);
    engine::Field(v, "target", target);
}

void LineUpdate::FixedUpdate() {
    if (dot && target) dot->transform().SetPosition(target->transform().position());
}
