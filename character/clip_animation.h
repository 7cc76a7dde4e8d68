// A simple clip on a hand: a shake and a flash tint of its picture, played and stopped by code.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class SpriteRenderer;
}

class ClipAnimation : public engine::Component {
    ENGINE_COMPONENT(ClipAnimation)

    /// The picture the clip moves and tints; the first sprite renderer below this object when unset.
    engine::Handle<engine::SpriteRenderer> target;
    /// Seconds per cycle; the clip loops while playing.
    float duration = 0.5f;
    /// Degrees of the shake.
    float shakeDegrees = 18;
    /// Tint at the flash peak.
    engine::Color flash{1.0f, 0.35f, 0.3f, 1.0f};
    bool playAutomatically = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    /// Plays the default clip from its beginning.
    void Play();
    /// Stops and restores the picture's rotation and tint.
    void Stop();
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
    float time_ = 0;
    float baseRotation_ = 0;
    engine::Color baseColor_{};
};
