// A UI button: a list of click handlers, fired when the pointer is released over the button it
// pressed.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
    ENGINE_COMPONENT(Button)

    /// Bound in code; a cloned button starts with none.
    UIEvent<> onClick;

    void Fields(FieldVisitor& v) override { Selectable::Fields(v); }
    /// Fires onClick when interactable.
    void OnPointerClick() override;
};

}  // namespace engine
