#include "ui/fade_scene.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

void FadeScene::Fields(engine::FieldVisitor& v) { engine::Field(v, "render", render); }

void FadeScene::Fade(std::function<void()> callback) {
    object().SetActive(true);
    engine::Image* image = render.Get();
    if (!image) {
        object().SetActive(false);
        if (callback) callback();
        return;
    }
    engine::Handle<FadeScene> self(this);
    engine::Handle<engine::Image> img(image);
    engine::Tweens().Kill(*image);  // a fade restarted before the last one ended starts opaque again
    image->color.a = 1;
    engine::Tweens().Fade(*image, 0.0f, 0.5f).OnComplete([self, img, callback = std::move(callback)] {
        if (engine::Image* i = img.Get()) i->color.a = 1;
        if (FadeScene* f = self.Get()) f->object().SetActive(false);
        if (callback) callback();
    });
}
