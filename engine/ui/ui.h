// What other modules include for the UI: the components, the hit test, the pointer routing and the
// script helpers.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"

namespace engine {

/// One element under a screen point.
struct UIRaycastResult {
    Object* object = nullptr;
    /// The graphic hit; null when the hit is a scroll list's viewport (it takes drags in its gaps).
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

namespace UI {

/// Every element under `screenPos` (pixels, origin top-left) on the canvases that receive input,
/// topmost first: canvases from the highest sorting order down, within one canvas later-drawn first.
/// An element counts when its object is active, its graphic enabled with `raycastTarget` (or it is
/// an enabled scroll list's viewport), no CanvasGroup above has `blocksRaycasts` off, and no
/// masking scroll list above clips the point away. Clears `out` first; allocates only to grow it.
void RaycastAll(Vec2 screenPos, std::vector<UIRaycastResult>& out);
std::vector<UIRaycastResult> RaycastAll(Vec2 screenPos);
/// The topmost element only; false when there is none. Stops at the first hit.
bool RaycastTop(Vec2 screenPos, UIRaycastResult& out);
bool IsPointerOverUI(Vec2 screenPos);
/// At the pointer's current position.
bool IsPointerOverUI();

/// The Selectable that handles a pointer on `hit`: the nearest at or above the hit object, up to its
/// canvas. A non-interactable one still takes the pointer (so nothing below it reacts).
Selectable* HandlerOf(const UIRaycastResult& hit);
/// The scroll list that a drag starting on `hit` moves: the nearest at or above the hit object.
ScrollList* DragTargetOf(const UIRaycastResult& hit);

/// The active, interactable Button whose object is named `objectName` and which a tap at the centre
/// of its rect would reach (nothing covers it, it is not masked away); null when there is none.
/// With several, the one enabled first.
Button* FindTappable(std::string_view objectName);
/// Draws every root canvas, lowest sorting order first, through `painter`.
void Draw(UIPainter& painter);
/// Makes ahead the textures of labels on the root canvases, hidden ones included, that are not made
/// yet, until `budgetMs` has passed: a screen's first frame then finds its labels ready.
void WarmLabels(double budgetMs);

/// Presses and releases `button` as a finger would: fires onClick when it is interactable.
/// Returns whether it fired.
bool Tap(Button& button);

}  // namespace UI
}  // namespace engine
