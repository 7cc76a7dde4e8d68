// An ending display: one of three pictures, for a game that runs, is lost or is won.
#pragma once

#include "level_elements/features/feature.h"
#include "level_elements/features/result.h"

namespace engine {
class Object;
}

class FeatureEnd : public Feature {
    ENGINE_COMPONENT(FeatureEnd)

    /// All three are required.
    engine::Handle<engine::Object> normal, lose, win;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the picture for `result` and hides the other two.
    void ActiveFeature(Result result);
    using Feature::ActiveFeature;
};
