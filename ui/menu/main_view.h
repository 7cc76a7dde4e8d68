// The main menu. For now it offers Play, which starts the current level; the settings group and the
// music and sound switches come with the full menu.
#pragma once

#include "engine/core/component.h"

class BaseButton;

class MainView : public engine::Component {
    ENGINE_COMPONENT(MainView)

    /// Starts the game.
    engine::Handle<BaseButton> buttonPlay;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds Play.
    void Awake() override;

    /// Opens gameplay on the current level. The start-of-play interstitial is a remote switch
    /// ("show_inter_startplaying") that reads as off until remote values are wired in.
    void OnPlay();
};
