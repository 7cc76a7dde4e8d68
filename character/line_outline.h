// Draws a wider copy of another line behind it: the ink outline of a stretchy arm.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {
class LineRenderer;
}

/// Needs a LineRenderer on its own object; every frame, after the source line has been drawn, it
/// takes the source's points and its widths plus `extraWidth`.
class LineOutline : public engine::Component {
    ENGINE_COMPONENT(LineOutline)

    engine::Handle<engine::LineRenderer> source;
    /// World units added to the source's widths (the outline shows half of it on each side).
    float extraWidth = 0.04f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::LineRenderer> line_;
};
