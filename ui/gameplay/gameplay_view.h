// The gameplay HUD: the level's number and title, the Skip button's visibility and the win popup.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

class PopupWin;

/// The texts and buttons are drawn by the screens layer; here they are their contents.
class GameplayView : public engine::Component {
    ENGINE_COMPONENT(GameplayView)

    engine::Handle<PopupWin> popupWin;
    /// "Level " followed by the level number.
    std::string txtLevel;
    /// The loaded level's title.
    std::string txtTitle;
    /// Skip is offered on every level but the last.
    bool btnSkipVisible = true;

    void Fields(engine::FieldVisitor& v) override;

    /// Refreshes the level number, title and Skip after a level is loaded.
    void UpdateUI();
    /// Opens the win popup without animation while the camera glides to `target` (world).
    void ShowPopupWin(engine::Vec3 target);
    void HidePopupWin();
    bool IsActivePopupWin() const;
    /// False while the current level settles an end.
    bool CanClickBtn() const;
};
