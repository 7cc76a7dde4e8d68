// A level object that travels between two points at a constant speed, once or back and forth, and
// stands still while the level settles the end of a game. What is placed under it rides along:
// grab nodes carry the hands resting on them.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}

class MovingPlatform : public engine::Component {
    ENGINE_COMPONENT(MovingPlatform)

    /// Start and end points; level objects outside the platform, so they stay put.
    engine::Handle<engine::Object> pos0, pos1;
    /// true: one trip to `pos1`; false: back and forth forever.
    bool noRepeat = false;
    /// World units per second; must be positive.
    float speed = 1;
    /// Seconds of one leg, computed by Init.
    float timeMove = 0;
    /// The movement runs (not paused).
    bool isMove = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { Init(); }
    /// Stops while the current level settles an end; moves again once it no longer does.
    void Update() override;

    /// Places the platform on `pos0` and starts its travel toward `pos1`.
    void Init();
    /// Flips `isMove` and pauses or resumes the platform's tweens.
    void TogglePause();
};
