/*
 * Copies the source line in LateUpdate, so points set during Update, as the arms' are, reach the
 * outline in the same frame.
 */
#include "character/line_outline.h"

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"

void LineOutline::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "source", source);
    engine::Field(v, "extraWidth", extraWidth);
}

void LineOutline::Start() { line_ = object().GetComponent<engine::LineRenderer>(); }

void LineOutline::LateUpdate() {
    engine::LineRenderer* line = line_.Get();
    const engine::LineRenderer* from = source.Get();
    if (!line || !from) return;
    // The count must match before the loop writes, since it uses the source's indices.
    if (line->positionCount() != from->positionCount()) line->SetPositionCount(from->positionCount());
    for (int i = 0; i < from->positionCount(); ++i) line->SetPosition(i, from->GetPosition(i));
    // Recomputed from the source each frame, so the extra never accumulates: 0.1 stays 0.14 with
    // the default.
    line->startWidth = from->startWidth + extraWidth;
    line->endWidth = from->endWidth + extraWidth;
}
