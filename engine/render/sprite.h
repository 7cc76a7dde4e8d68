// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale, shared by every
// renderer that shows it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The part of the texture shown, pixels, origin top-left.
    RectI rect;
    /// The point the transform's position stands on, as a fraction of `rect`: (0, 0) bottom-left,
    /// (1, 1) top-right.
    Vec2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100;
    std::string name;

    /// A sprite over the whole of `texture` (or `rect` of it when its size is not 0); null for no texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, RectI rect = {}, std::string name = {});

    /// Size in world units at scale 1.
    Vec2 size() const {
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return {rect.w / ppu, rect.h / ppu};
    }
};

inline std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit,
                                              RectI rect, std::string name) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    if (rect.w <= 0 || rect.h <= 0) rect = {0, 0, texture->width(), texture->height()};
    if (name.empty()) name = texture->name();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

}  // namespace engine
