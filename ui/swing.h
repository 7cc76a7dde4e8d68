// Rocks its object gently to and fro about its pivot for as long as it is active: the mascot's head.
#pragma once

#include "engine/core/component.h"

class Swing : public engine::Component {
    ENGINE_COMPONENT(Swing)

    /// Degrees either side of rest.
    float amplitude = 5;
    /// Seconds of one swing from side to side.
    float period = 1.6f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};
