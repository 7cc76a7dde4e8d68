// Draws a sprite at its object's transform: tinted, flipped, rotated and scaled.
#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer2D {
    ENGINE_COMPONENT(SpriteRenderer)

    /// Null draws nothing.
    std::shared_ptr<Sprite> sprite;
    /// Data files name the sprite ("sprite"); it is looked up in ResourceLibrary<Sprite> on Awake.
    std::string spriteName;
    /// Multiplies the sprite's pixels; alpha is the opacity.
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Draw(DrawContext& ctx) override;

    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    /// For colour and opacity tweens.
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    /// The sprite's size in world units with the transform's scale; zero without a sprite.
    Vec2 GetWorldSize() const;
};

/// Adds `sprite`'s picture to `ctx.batch` stretched over the world rectangle from `min` to `max`
/// (its pivot not used), tinted `tint`. The caller sets the batch to the sprite's texture first, so
/// many quads of one picture share one state.
void DrawSpriteRect(DrawContext& ctx, const Sprite& sprite, Vec2 min, Vec2 max, Color tint);

}  // namespace engine
