// The game's button: every click plays the UI click sound, and it can pulse to draw the eye.
#pragma once

#include "engine/ui/button.h"

class BaseButton : public engine::Button {
    ENGINE_COMPONENT(BaseButton)

    /// A pulse is running.
    bool isEffect = false;

    /// Links the button and binds HandleClick first on its own click event, so the sound comes before
    /// the screens' handlers.
    void Awake() override;

    /// The click handler bound at creation: plays the click sound.
    void HandleClick();
    /// Plays `SoundManager::uiBtnSound` at volume 1.
    void PlaySound();
    /// Scales up to 1.1 and back over 0.3 s; a call during a running pulse does nothing.
    void PlayEffect();
};
