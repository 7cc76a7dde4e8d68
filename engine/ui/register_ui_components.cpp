/*
 * Hands the UI component kinds to ComponentRegistry in one call; run it before loading data that
 * names them, and add a line for a new kind.
 */
#include "engine/ui/register_ui_components.h"

#include "engine/core/component_registry.h"
#include "engine/ui/ui.h"

namespace engine {

void RegisterUIComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ScrollList>();
}

}  // namespace engine
