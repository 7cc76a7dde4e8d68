/*
 * Gives an animated object one place to read and write its tint and sprite, whichever component
 * holds them. Bind chooses the components, and the accessors check the handles on each call, so a
 * component destroyed later is no longer touched.
 */
#include "engine/anim/sprite_binding.h"

#include "engine/core/object.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_color_target.h"

namespace engine {

void SpriteBinding::Bind(const Object& object) {
    colorOwner_ = nullptr;
    colorTarget_ = nullptr;
    for (const auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        if (auto* target = dynamic_cast<ITweenColorTarget*>(c.get())) {
            // Set as a pair: the raw pointer cannot tell whether its component still exists, so
            // the other methods test colorOwner_ before using it.
            colorOwner_ = c.get();
            colorTarget_ = target;
            break;
        }
    }
    SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    renderer_ = renderer;
    // A live owner with a null colorTarget_ therefore means the renderer itself is tinted, which
    // is why GetColor and SetColor can use renderer_ without a second check.
    if (!colorTarget_ && renderer) colorOwner_ = renderer;
}

bool SpriteBinding::hasColor() const { return colorOwner_.IsAlive(); }

Color SpriteBinding::GetColor() const {
    if (!colorOwner_.IsAlive()) return {};
    if (colorTarget_) return colorTarget_->GetTweenColor();
    return renderer_.Get()->GetColor();
}

void SpriteBinding::SetColor(Color color) {
    if (!colorOwner_.IsAlive()) return;
    if (colorTarget_) {
        colorTarget_->SetTweenColor(color);
    } else {
        renderer_.Get()->SetColor(color);
    }
}

bool SpriteBinding::hasSprite() const { return renderer_.IsAlive(); }

std::shared_ptr<Sprite> SpriteBinding::GetSprite() const {
    SpriteRenderer* r = renderer_.Get();
    return r ? r->sprite : nullptr;
}

void SpriteBinding::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    SpriteRenderer* r = renderer_.Get();
    if (r && r->sprite != sprite) r->SetSprite(sprite);
}

std::shared_ptr<Sprite> SpriteBinding::FindSprite(std::string_view name) { return ResourceLibrary<Sprite>::Find(name); }

}  // namespace engine
