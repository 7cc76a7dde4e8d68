/*
 * Draws a sprite as one textured quad. Awake resolves the sprite's name to a shared resource, and
 * Draw then scales, rotates and moves the corners around the pivot, projects them through the
 * context's view and hands them to the batch with matching texture coordinates.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/resource_library.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
    Field(v, "sprite", spriteName);
    Field(v, "color", color);
    Field(v, "flipX", flipX);
    Field(v, "flipY", flipY);
    Renderer2D::Fields(v);
}

void SpriteRenderer::Awake() {
    // A sprite already assigned in code wins over the name.
    if (!sprite) sprite = ResolveResourceField<Sprite>(*this, "sprite", spriteName);
}

Vec2 SpriteRenderer::GetWorldSize() const {
    if (!sprite) return {};
    const Vec3 s = transform().lossyScale();
    const Vec2 size = sprite->size();
    // Absolute scale keeps the size positive for mirrored objects; rotation is not included.
    return {size.x * std::abs(s.x), size.y * std::abs(s.y)};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    const Sprite& sp = *sprite;
    const Transform& t = transform();
    const Vec3 pos = t.position(), scale = t.lossyScale();
    const float rad = t.rotation() * kDegToRad, c = std::cos(rad), s = std::sin(rad);
    const Vec2 size = sp.size();
    // The pivot becomes the local origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1 to 1
    // and y from 0 to 1.
    const float x0 = -sp.pivot.x * size.x, y0 = -sp.pivot.y * size.y;
    const Vec2 local[4] = {{x0, y0}, {x0 + size.x, y0}, {x0 + size.x, y0 + size.y}, {x0, y0 + size.y}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
        // Scale comes before rotation, so a non-uniform scale stretches along the sprite's own
        // axes.
        const float lx = local[i].x * scale.x, ly = local[i].y * scale.y;
        screen[i] = ctx.view.WorldToScreen({pos.x + lx * c - ly * s, pos.y + lx * s + ly * c});
    }
    const float tw = float(sp.texture->width()), th = float(sp.texture->height());
    float u0 = sp.rect.x / tw, u1 = (sp.rect.x + sp.rect.w) / tw;
    // The texture's top row is the sprite's top edge (world y up, image y down).
    float vTop = sp.rect.y / th, vBottom = (sp.rect.y + sp.rect.h) / th;
    // Flipping swaps texture coordinates only, so the quad stays in place even with an off-centre
    // pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    ctx.batch->SetState(ctx.TextureFor(sp.texture.get()), BlendMode::Alpha);
    ctx.batch->Quad(screen, uv, ToRgba8(color));
}

// Leaves the batch's texture and blend mode alone, so the caller must set them first, and the
// sprite needs a texture. The pivot and flips play no part.
void DrawSpriteRect(DrawContext& ctx, const Sprite& sprite, Vec2 min, Vec2 max, Color tint) {
    const Vec2 screen[4] = {ctx.view.WorldToScreen(min), ctx.view.WorldToScreen({max.x, min.y}),
                            ctx.view.WorldToScreen(max), ctx.view.WorldToScreen({min.x, max.y})};
    const float tw = float(sprite.texture->width()), th = float(sprite.texture->height());
    const float u0 = sprite.rect.x / tw, u1 = (sprite.rect.x + sprite.rect.w) / tw;
    const float vTop = sprite.rect.y / th, vBottom = (sprite.rect.y + sprite.rect.h) / th;
    const Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    ctx.batch->Quad(screen, uv, ToRgba8(tint));
}

}  // namespace engine
