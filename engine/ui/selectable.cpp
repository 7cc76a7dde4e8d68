/*
 * Keeps the tint and scale of a pressable element in step with its state, and a shared list of the
 * enabled ones. Enabling adds an element to the list and disabling removes it. ApplyLook derives
 * the whole look from the current state and runs again every LateUpdate, so a change to the flag,
 * the colours or a group above needs no notification.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> list;
    return list;
}

}  // namespace

void Selectable::Fields(FieldVisitor& v) {
    Field(v, "interactable", interactable);
    Field(v, "targetGraphic", targetGraphic);
    Field(v, "pressedScale", pressedScale);
    Field(v, "normalColor", normalColor);
    Field(v, "pressedColor", pressedColor);
    Field(v, "disabledColor", disabledColor);
}

void Selectable::Awake() {
    RectTransform& rt = RectTransform::Ensure(object());
    rt.Link(*this);
    if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Enabled().push_back(this);
    ApplyLook();
}

void Selectable::OnDisable() {
    std::erase(Enabled(), this);
    // Clears the press after leaving the list, so the element does not come back pressed when
    // enabled again.
    SetPressed(false);
}

void Selectable::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(object())) rt->Unlink(*this);
}

void Selectable::LateUpdate() { ApplyLook(); }

const std::vector<Selectable*>& Selectable::All() { return Enabled(); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && groups_->StateAt(object()).interactable;
}

void Selectable::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    ApplyLook();
}

void Selectable::ApplyLook() {
    const bool able = IsInteractable();
    // Disabled wins over pressed, here and in the scale below, which returns to 1.
    if (Graphic* g = targetGraphic.Get()) g->SetTint(!able ? disabledColor : pressed_ ? pressedColor : normalColor);
    if (RectTransform* rt = RectTransform::Of(object())) rt->SetFeedbackScale(pressed_ && able ? pressedScale : 1.0f);
}

}  // namespace engine
