/*
 * Hands a feature's two stored values to a visitor; the subclasses here call it before their own
 * fields.
 */
#include "level_elements/features/feature.h"

void Feature::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "featureType", featureType);
    engine::Field(v, "isActivated", isActivated);
}
