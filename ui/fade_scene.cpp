#include "ui/fade_scene.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

void FadeScene::Fade(std::function<void()> callback) {
    object().SetActive(true);
    alpha = 1;
    engine::Handle<FadeScene> self(this);
    engine::Tweens()
        .Value([self] { return self ? self->alpha : 0.0f; },
               [self](float a) {
                   if (self) self->alpha = a;
               },
               0.0f, 0.5f)
        .SetTarget(object())
        .OnComplete([self, callback = std::move(callback)] {
            if (FadeScene* f = self.Get()) {
                f->alpha = 1;
                f->object().SetActive(false);
            }
            if (callback) callback();
        });
}
