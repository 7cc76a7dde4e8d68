// The win popup's layout, built inside the HUD.
#pragma once

#include "ui/screen_kit.h"

class PopupWin;

namespace screens {

/// The popup under `hud`, hidden: the ribbon, a shine behind three stars, confetti, and the Next,
/// Replay and Levels buttons.
PopupWin* BuildPopupWin(const Kit& kit, engine::Object* hud);

}  // namespace screens
