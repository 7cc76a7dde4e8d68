// Turning anchors, pivots and Transforms into screen positions: the frame of each UI element.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Canvas;
class RectTransform;

/// Where an element is: the map from its local space (canvas units, y up, origin at its pivot) to
/// screen pixels, and its rect in that local space.
struct UIFrame {
    Affine2 toScreen;
    UIRect rect;
};

/// The frame of a root canvas on a screen of `screen` pixels: the whole screen, pivot at its centre.
UIFrame CanvasFrame(const Canvas& canvas, Vec2 screen);

/// The frame of `child` (whose RectTransform is `rt`, or null) inside its parent's frame. A child
/// without a RectTransform keeps the parent's rect, moved, turned and scaled by its Transform.
UIFrame ChildFrame(const UIFrame& parent, const Object& child, const RectTransform* rt);

/// The outermost object at or above `o` that carries an active, enabled Canvas, as its Canvas.
Canvas* RootCanvasOf(const Object& o);

/// The frame of `o` on the current screen, composed down from its root canvas. False when `o` is
/// in no canvas.
bool ComputeFrame(const Object& o, UIFrame& out);

}  // namespace engine
