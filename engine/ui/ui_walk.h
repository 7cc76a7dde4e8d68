// The shared step of the UI tree walks (drawing, hit test): entering an element with its frame
// and the state of the groups above it.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_layout.h"

namespace engine {

class Graphic;
class RectTransform;
class ScrollList;

struct UIWalkNode {
    const Object* object = nullptr;
    const RectTransform* rt = nullptr;  ///< null for a plain object inside the tree
    UIFrame frame;
    UIGroupState group;

    /// The node's Graphic when it is active and enabled.
    Graphic* graphic() const;
    /// The node's ScrollList when it is active, enabled and masks its children.
    ScrollList* mask() const;
    /// The node's ScrollList when it is active and enabled.
    ScrollList* scrollList() const;
};

/// The root node of `canvas` on a screen of `screen` pixels.
UIWalkNode EnterCanvas(const Canvas& canvas, Vec2 screen);
/// Enters `child` below `parent`; false for an inactive child (skip its subtree).
bool EnterChild(const UIWalkNode& parent, const Object& child, UIWalkNode& out);

}  // namespace engine
