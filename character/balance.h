// Keeps a body upright: every frame turns it part of the way toward a target angle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
}

class Balance : public engine::Component {
    ENGINE_COMPONENT(Balance)

    /// Degrees, counter-clockwise.
    float targetRotation = 0;
    engine::Handle<engine::Rigidbody2D> rb;
    /// Fraction of the remaining angle closed per second; clamped to a whole turn per frame.
    float force = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

/// The angle reached from `current` toward `target` (degrees) by fraction `t` (0..1) the short way round.
float LerpAngleDegrees(float current, float target, float t);
