// The game's button: every click plays the UI click sound, and it can pulse to draw the eye.
#pragma once

#include "engine/ui/button.h"

class BaseButton : public engine::Button {
    ENGINE_COMPONENT(BaseButton)

    /// A pulse is running.
    bool isEffect = false;

    /// Binds HandleClick on its own click event at creation (and on every copy, whose event starts
    /// empty), so the sound comes before any handler the screens add.
    BaseButton();
    BaseButton(const BaseButton& other);

    /// The click handler bound at creation: plays the click sound.
    void HandleClick();
    /// Plays `SoundManager::uiBtnSound` at volume 1.
    void PlaySound();
    /// Scales up to 1.1 and back over 0.3 s; a call during a running pulse does nothing.
    void PlayEffect();
};
