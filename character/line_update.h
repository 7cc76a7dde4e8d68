// Keeps a marker object on a target every physics tick.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
}

class LineUpdate : public engine::Component {
    ENGINE_COMPONENT(LineUpdate)

    engine::Handle<engine::Object> dot;
    engine::Handle<engine::Object> target;

    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;
};
