#include "ui/base_popup.h"

#include "engine/core/object.h"

void BasePopup::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "container", container);
    engine::Field(v, "timeScale", timeScale);
}

void BasePopup::Show(bool needTransition, Action showComplete) {
    object().SetActive(true);
    // The scale-in animation belongs to the screens' drawing; the content is shown at full size.
    if (needTransition) {
        if (engine::Object* c = container.Get()) c->transform().SetLocalScale({1, 1, 1});
    }
    if (showComplete) showComplete();
}

void BasePopup::OnClose(Action nextAction) {
    object().SetActive(false);
    if (nextAction) nextAction();
}
