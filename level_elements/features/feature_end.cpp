/*
 * Hands the three picture handles to the visitor and turns a game result into which picture is
 * active. A handle that resolves to nothing is skipped, so a missing `lose` object leaves the
 * other two still updated.
 */
#include "level_elements/features/feature_end.h"

#include "engine/core/object.h"

void FeatureEnd::Fields(engine::FieldVisitor& v) {
    Feature::Fields(v);
    engine::Field(v, "normal", normal);
    engine::Field(v, "lose", lose);
    engine::Field(v, "win", win);
}

void FeatureEnd::ActiveFeature(Result result) {
    auto show = [](const engine::Handle<engine::Object>& o, bool shown) {
        if (engine::Object* obj = o.Get()) obj->SetActive(shown);
    };
    show(normal, result == Result::NORMAL);
    show(lose, result == Result::LOSE);
    show(win, result == Result::WIN);
}
