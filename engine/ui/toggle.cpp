#include "engine/ui/toggle.h"

namespace engine {

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    Field(v, "isOn", isOn);
    Field(v, "graphic", graphic);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = isOn != on;
    isOn = on;
    ShowGraphic();  // also when unchanged: the graphic may have been set after Awake
    if (changed && notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace engine
