#include "engine/ui/image.h"

namespace engine {

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    Field(v, "imageType", imageType);
    Field(v, "preserveAspect", preserveAspect);
    Field(v, "fillMethod", fillMethod);
    Field(v, "fillOrigin", fillOrigin);
    Field(v, "fillAmount", fillAmount);
    Field(v, "fillClockwise", fillClockwise);
    Field(v, "sliceBorder", sliceBorder);
    Field(v, "sliceScale", sliceScale);
}

UIRect Image::SpriteUV() const { return {0, 0, 1, 1}; }

Vec2 Image::SpriteSize() const { return {}; }

void Image::PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) {
    const UIRect uv = SpriteUV();
    const Vec2 px = SpriteSize();
    UIRect rect = ctx.rect;
    if (preserveAspect && imageType != ImageType::Sliced && px.x > 0 && px.y > 0) rect = FitAspect(rect, px.x / px.y);
    switch (imageType) {
        case ImageType::Simple:
            mesh.AddQuad(rect, uv, ctx.color);
            return;
        case ImageType::Sliced: {
            if (sliceBorder <= 0 || px.x <= 0 || px.y <= 0) {
                mesh.AddQuad(rect, uv, ctx.color);
                return;
            }
            const Vec2 uvBorder{sliceBorder / px.x * uv.w, sliceBorder / px.y * uv.h};
            AddSlicedRect(mesh, rect, uv, sliceBorder * sliceScale, uvBorder, ctx.color);
            return;
        }
        case ImageType::Filled:
            AddFilledRect(mesh, rect, uv, ctx.color, {fillMethod, fillOrigin, fillAmount, fillClockwise});
            return;
    }
}

}  // namespace engine
