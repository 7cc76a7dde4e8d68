// The level select screen. For now it has its title and Back to the main menu; the grid of level
// cells comes with the full screen.
#pragma once

#include "engine/core/component.h"

class BaseButton;

class LevelSelectView : public engine::Component {
    ENGINE_COMPONENT(LevelSelectView)

    /// Back to the main menu.
    engine::Handle<BaseButton> btnBack;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds Back.
    void Awake() override;

    /// Called by the screen controller each time the screen opens; `firstOpen` is true only on the
    /// first opening since launch. With no grid yet there is no row to jump to.
    virtual void OnOpen(bool firstOpen);
    /// The main menu, then an interstitial.
    void OnBack();
};
