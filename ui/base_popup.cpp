#include "ui/base_popup.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

void BasePopup::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "container", container);
    engine::Field(v, "timeScale", timeScale);
}

void BasePopup::Show(bool needTransition, Action showComplete) {
    object().SetActive(true);
    if (needTransition) {
        if (engine::Object* c = container.Get()) {
            engine::Tweens().Kill(*c);  // a scale-in still running from an earlier opening
            c->transform().SetLocalScale({0, 0, 0});
            engine::Tweens().Scale(*c, {1, 1, 1}, timeScale);
        }
    }
    if (showComplete) showComplete();
}

void BasePopup::OnClose(Action nextAction) {
    object().SetActive(false);
    if (nextAction) nextAction();
}
