// Routes the primary pointer to the UI: presses and clicks the topmost button, drags scroll lists.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

class ScrollList;
class Selectable;

struct UIInputDef {
    /// Pixels the pointer must travel from its press before the press becomes a drag of the scroll
    /// list under it (and the button it pressed lets go without a click).
    float dragThreshold = 10;
};

/// Add it after the Input system: its BeginFrame reads the pointer state Input has just made, so
/// click handlers run before the frame's Update. Each frame:
/// - pointer down: the topmost UI element's handler (UI::HandlerOf) is pressed if interactable;
///   the scroll list above the element becomes the drag candidate;
/// - held: past the threshold the candidate list is dragged and the press is let go; otherwise the
///   pressed look follows whether the pointer is still over the pressed element;
/// - pointer up: a drag ends (the list flings on); a press clicks when the pointer is over the same
///   element and it is still interactable.
class UIInput final : public System {
public:
    explicit UIInput(const UIInputDef& def = {});

    void BeginFrame() override;

    /// The element pressed and not yet released, or null.
    Selectable* pressed() const;
    /// The scroll list being dragged, or null.
    ScrollList* dragging() const;

private:
    void OnDown(Vec2 pos);
    void OnHeld(Vec2 pos);
    void OnUp(Vec2 pos);
    /// The handler of the topmost element at `pos`, or null.
    static Selectable* HandlerAt(Vec2 pos);

    UIInputDef def_;
    Handle<Selectable> pressed_;
    Handle<ScrollList> dragTarget_;
    Vec2 pressPos_;
    bool dragging_ = false;
};

}  // namespace engine
