// A soft breathing pulse of a picture's size and opacity, for highlights.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
}

class PulseGlow : public engine::Component {
    ENGINE_COMPONENT(PulseGlow)

    /// Local scale factor at the low and the high point of the pulse.
    float minScale = 0.9f;
    float maxScale = 1.1f;
    /// Opacity at the low and the high point.
    float minAlpha = 0.55f;
    float maxAlpha = 1.0f;
    /// Pulses per second.
    float rate = 1.6f;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<engine::SpriteRenderer> sprite_;
    engine::Vec3 baseScale_{1, 1, 1};
    bool hasBase_ = false;
    float time_ = 0;
};
