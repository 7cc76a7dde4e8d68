/*
 * Builds the mesh of a sprite or plain rect in one of three ways. Awake resolves the sprite by
 * name, then PopulateMesh derives the texture rect and pixel size from it and picks a single quad,
 * nine slices or a partial fill.
 */
#include "engine/ui/image.h"

#include "engine/render/resource_library.h"
#include "engine/render/sprite.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    Field(v, "sprite", spriteName);
    Field(v, "imageType", imageType);
    Field(v, "preserveAspect", preserveAspect);
    Field(v, "fillMethod", fillMethod);
    Field(v, "fillOrigin", fillOrigin);
    Field(v, "fillAmount", fillAmount);
    Field(v, "fillClockwise", fillClockwise);
    Field(v, "sliceBorder", sliceBorder);
    Field(v, "sliceScale", sliceScale);
}

void Image::Awake() {
    Graphic::Awake();
    // A sprite assigned before Awake wins over the name.
    if (!sprite) sprite = ResolveResourceField<Sprite>(*this, "sprite", spriteName);
}

Texture* Image::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }

UIRect Image::SpriteUV() const {
    if (!sprite || !sprite->texture) return {0, 0, 1, 1};
    const float tw = float(sprite->texture->width()), th = float(sprite->texture->height());
    const RectI& r = sprite->rect;
    // A 32-pixel-wide rect at x = 64 in a 256-pixel-wide texture gives u = 0.25 and width 0.125.
    return {r.x / tw, r.y / th, r.w / tw, r.h / th};
}

Vec2 Image::SpriteSize() const { return sprite ? Vec2{float(sprite->rect.w), float(sprite->rect.h)} : Vec2{}; }

void Image::PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) {
    const UIRect uv = SpriteUV();
    const Vec2 px = SpriteSize();
    UIRect rect = ctx.rect;
    // A 64 × 32 sprite in a 100 × 100 rect is drawn at 100 × 50.
    if (preserveAspect && imageType != ImageType::Sliced && px.x > 0 && px.y > 0) rect = FitAspect(rect, px.x / px.y);
    switch (imageType) {
        case ImageType::Simple:
            mesh.AddQuad(rect, uv, ctx.color);
            return;
        case ImageType::Sliced: {
            // Without a border or sprite size there is nothing to slice, and the divisions below
            // need sizes above zero.
            if (sliceBorder <= 0 || px.x <= 0 || px.y <= 0) {
                mesh.AddQuad(rect, uv, ctx.color);
                return;
            }
            const Vec2 uvBorder{sliceBorder / px.x * uv.w, sliceBorder / px.y * uv.h};
            // sliceScale changes only the drawn corners: border 8 at scale 2 covers 16 canvas
            // units but still samples 8 sprite pixels.
            AddSlicedRect(mesh, rect, uv, sliceBorder * sliceScale, uvBorder, ctx.color);
            return;
        }
        case ImageType::Filled:
            AddFilledRect(mesh, rect, uv, ctx.color, {fillMethod, fillOrigin, fillAmount, fillClockwise});
            return;
    }
}

}  // namespace engine
