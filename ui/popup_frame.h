// The look every popup shares: a dimmed screen, a cream panel and a red title ribbon.
#pragma once

#include <string>

#include "ui/screen_kit.h"

namespace screens {

/// The popups' panel, shadow margin included, canvas units.
inline constexpr Vec2 kPanelSize{880, 900};

/// Made by PopupFrame; children go under `container`.
struct PopupParts {
    /// The popup's own object, stretched over the screen; inactive until shown.
    engine::Object* root = nullptr;
    /// The panel's holder, scaled by the popup's scale-in.
    engine::Object* container = nullptr;
    /// Stretched over the container, drawn over the panel and under the ribbon: the popup's content.
    engine::Object* content = nullptr;
};

/// Under `parent`: a full-screen dim that takes the pointer (nothing under an open popup reacts), a
/// container of the panel's size at `pos` holding the panel and the ribbon with `title`.
PopupParts PopupFrame(const Kit& kit, engine::Object* parent, const std::string& name, const std::string& title,
                      Vec2 pos);

}  // namespace screens
