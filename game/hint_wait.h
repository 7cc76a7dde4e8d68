// A pause before one step of a level's solution: on a hint line whose move needs something in the
// level to come round first (a moving platform's grab node), how long the solution waits before it.
#pragma once

#include "engine/core/component.h"

class HintWait : public engine::Component {
    ENGINE_COMPONENT(HintWait)

    /// Seconds of game time to wait, after the previous step, before this step's drag starts.
    float seconds = 0;

    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "seconds", seconds); }
};
