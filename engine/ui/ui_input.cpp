/*
 * Turns the pointer's down, held and up states into presses, clicks and list drags. OnDown records
 * what was hit, OnHeld decides whether the press becomes a drag, and OnUp finishes whichever it
 * was and clears the state. BeginFrame calls them in that order, so a down and an up seen in the
 * same frame still make a click.
 */
#include "engine/ui/ui_input.h"

#include "engine/input/input.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui.h"

namespace engine {

UIInput::UIInput(const UIInputDef& def) : def_(def) {}

Selectable* UIInput::pressed() const { return pressed_.Get(); }

ScrollList* UIInput::dragging() const { return dragging_ ? dragTarget_.Get() : nullptr; }

void UIInput::BeginFrame() {
    const Vec2 pos = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) OnDown(pos);
    if (Input::GetMouseButton(0)) OnHeld(pos);
    if (Input::GetMouseButtonUp(0)) OnUp(pos);
}

Selectable* UIInput::HandlerAt(Vec2 pos) {
    UIRaycastResult hit;
    return UI::RaycastTop(pos, hit) ? UI::HandlerOf(hit) : nullptr;
}

void UIInput::OnDown(Vec2 pos) {
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
    pressPos_ = pos;
    UIRaycastResult hit;
    if (!UI::RaycastTop(pos, hit)) return;
    Selectable* s = UI::HandlerOf(hit);
    if (s && s->IsInteractable()) {
        pressed_ = s;
        s->SetPressed(true);
    }
    // Set even when the handler is not interactable, so a list can be dragged by a disabled
    // button.
    dragTarget_ = UI::DragTargetOf(hit);
}

void UIInput::OnHeld(Vec2 pos) {
    ScrollList* list = dragTarget_.Get();
    if (dragging_) {
        if (list) list->Drag(pos);
        return;
    }
    if (list && Vec2::Distance(pos, pressPos_) > def_.dragThreshold) {
        if (Selectable* s = pressed_.Get()) s->SetPressed(false);
        // Forgetting the element means moving back over it cannot press it again during the drag.
        pressed_ = nullptr;
        dragging_ = true;
        // Starts from the press position, so the distance travelled before the threshold still
        // counts towards the drag.
        list->BeginDrag(pressPos_);
        list->Drag(pos);
        return;
    }
    // Sliding off only clears the look; pressed_ stays, so coming back restores it.
    if (Selectable* s = pressed_.Get()) s->SetPressed(HandlerAt(pos) == s);
}

void UIInput::OnUp(Vec2 pos) {
    if (dragging_) {
        if (ScrollList* list = dragTarget_.Get()) list->EndDrag();
    } else if (Selectable* s = pressed_.Get()) {
        s->SetPressed(false);
        // Interactability is checked again, since it may have changed since the press.
        if (HandlerAt(pos) == s && s->IsInteractable()) s->OnPointerClick();
    }
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
}

}  // namespace engine
