#include "ui/base_button.h"

#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

BaseButton::BaseButton() { onClick.AddListener([this] { HandleClick(); }); }

BaseButton::BaseButton(const BaseButton& other) : engine::Button(other), isEffect(false) {
    onClick.AddListener([this] { HandleClick(); });
}

void BaseButton::HandleClick() { PlaySound(); }

void BaseButton::PlaySound() {
    SoundManager* sm = SoundManager::Instance();
    sm->PlaySFX(sm->uiBtnSound, 1);
}

void BaseButton::PlayEffect() {
    if (isEffect) return;
    isEffect = true;
    engine::Handle<BaseButton> self(this);
    engine::Tweens()
        .Scale(object(), {1.1f, 1.1f, 1.1f}, 0.15f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (BaseButton* b = self.Get()) b->isEffect = false;
        });
}
