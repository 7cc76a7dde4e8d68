// The hand icon that traces the current hint line once and hides at its end.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class LineRenderer;
}

class HandTutorial : public engine::Component {
    ENGINE_COMPONENT(HandTutorial)

    /// The line being traced.
    engine::Handle<engine::LineRenderer> line;
    /// The running trace.
    engine::SequenceHandle sequence;
    /// Tracing speed, world units per second.
    float velocity = 8;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the icon at the line's first point and moves it along every segment in turn, each
    /// taking its length / `velocity` seconds; hides the icon at the end. A trace still running is
    /// stopped first.
    void Hint(engine::LineRenderer* lineToTrace);
    /// The line's points in order (world coordinates, as hint lines are drawn).
    std::vector<engine::Vec3> GetLinePositons(const engine::LineRenderer& lineToRead) const;
    /// Does nothing.
    void StopHint() {}
};
