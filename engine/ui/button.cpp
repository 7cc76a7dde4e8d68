/*
 * Passes a pointer click on to the onClick handlers while interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
