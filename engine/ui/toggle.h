// An on/off switch (music, sound): a click flips it, its check graphic shows while it is on.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Toggle final : public Selectable {
    ENGINE_COMPONENT(Toggle)

    bool isOn = true;
    /// Enabled while on, disabled while off; may be none.
    Handle<Graphic> graphic;
    /// Called with the new state after every change.
    UIEvent<bool> onValueChanged;

    /// Declares the Selectable's fields, "isOn" and "graphic".
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    /// Flips the state when interactable.
    void OnPointerClick() override;
    /// Sets the state and shows or hides the check graphic to match; onValueChanged is called when
    /// the state changes, unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);

private:
    void ShowGraphic();
};

}  // namespace engine
