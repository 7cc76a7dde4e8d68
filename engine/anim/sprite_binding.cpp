#include "engine/anim/sprite_binding.h"

#include "engine/core/object.h"
#include "engine/tween/tween_color_target.h"

// The render module is optional to this file until it is part of every build.
#if __has_include("engine/render/sprite_renderer.h")
#include "engine/render/resource_library.h"
#include "engine/render/sprite_renderer.h"
#define HANDHOLD_ANIM_HAS_RENDER 1
#endif

namespace engine {

void SpriteBinding::Bind(const Object& object) {
    colorOwner_ = nullptr;
    colorTarget_ = nullptr;
    renderer_ = nullptr;
    for (const auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        if (auto* target = dynamic_cast<ITweenColorTarget*>(c.get())) {
            colorOwner_ = c.get();
            colorTarget_ = target;
            break;
        }
    }
#ifdef HANDHOLD_ANIM_HAS_RENDER
    SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    renderer_ = renderer;
    if (!colorTarget_ && renderer) colorOwner_ = renderer;
#else
    (void)object;
#endif
}

bool SpriteBinding::hasColor() const { return colorOwner_.IsAlive(); }

Color SpriteBinding::GetColor() const {
    if (!colorOwner_.IsAlive()) return {};
    if (colorTarget_) return colorTarget_->GetTweenColor();
#ifdef HANDHOLD_ANIM_HAS_RENDER
    if (SpriteRenderer* r = renderer_.Get()) return r->GetColor();
#endif
    return {};
}

void SpriteBinding::SetColor(Color color) {
    if (!colorOwner_.IsAlive()) return;
    if (colorTarget_) {
        colorTarget_->SetTweenColor(color);
        return;
    }
#ifdef HANDHOLD_ANIM_HAS_RENDER
    if (SpriteRenderer* r = renderer_.Get()) r->SetColor(color);
#else
    (void)color;
#endif
}

bool SpriteBinding::hasSprite() const { return renderer_.IsAlive(); }

std::shared_ptr<Sprite> SpriteBinding::GetSprite() const {
#ifdef HANDHOLD_ANIM_HAS_RENDER
    if (SpriteRenderer* r = renderer_.Get()) return r->sprite;
#endif
    return nullptr;
}

void SpriteBinding::SetSprite(const std::shared_ptr<Sprite>& sprite) {
#ifdef HANDHOLD_ANIM_HAS_RENDER
    if (SpriteRenderer* r = renderer_.Get()) {
        if (r->sprite != sprite) r->SetSprite(sprite);
    }
#else
    (void)sprite;
#endif
}

std::shared_ptr<Sprite> SpriteBinding::FindSprite(std::string_view name) {
#ifdef HANDHOLD_ANIM_HAS_RENDER
    return ResourceLibrary<Sprite>::Find(name);
#else
    (void)name;
    return nullptr;
#endif
}

}  // namespace engine
