// The script's taps: finding the button a finger could reach by its object's name, and pressing it.
#include "engine/core/object.h"
#include "engine/ui/ui.h"

namespace engine::UI {
namespace {

bool Reachable(Button& b) {
    const RectTransform* rt = RectTransform::Of(b.object());
    if (!rt) return false;
    const UIRect r = rt->GetScreenRect();
    UIRaycastResult hit;
    return RaycastTop(r.center(), hit) && HandlerOf(hit) == &b;
}

}  // namespace

Button* FindTappable(std::string_view objectName) {
    for (Selectable* s : Selectable::All()) {
        if (s->object().name() != objectName || !s->IsInteractable()) continue;
        auto* b = dynamic_cast<Button*>(s);
        if (b && Reachable(*b)) return b;
    }
    return nullptr;
}

bool Tap(Button& button) {
    if (!button.IsInteractable()) return false;
    button.SetPressed(true);
    button.SetPressed(false);
    button.OnPointerClick();
    return true;
}

}  // namespace engine::UI
