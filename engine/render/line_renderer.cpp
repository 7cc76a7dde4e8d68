/*
 * Converts the line's points to screen pixels on each draw, scales the widths to match, and hands
 * both to BuildLineMesh, which adds triangles to the context's batch. Awake resolves the named
 * material that Draw reads for tint, texture and blend. The batch state must be set before the
 * mesh is built.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/object.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/resource_library.h"

namespace engine {

void LineRenderer::Fields(FieldVisitor& v) {
    Field(v, "positions", positions);
    Field(v, "useWorldSpace", useWorldSpace);
    Field(v, "startWidth", startWidth);
    Field(v, "endWidth", endWidth);
    Field(v, "startColor", startColor);
    Field(v, "endColor", endColor);
    Field(v, "roundCaps", roundCaps);
    Field(v, "roundJoins", roundJoins);
    Field(v, "material", materialName);
    Renderer2D::Fields(v);
}

void LineRenderer::Awake() {
    // A material assigned before Awake wins over the name.
    if (!material) material = ResolveResourceField<Material>(*this, "material", materialName);
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (positions.size() < 2) return;
    screen_.clear();
    const Transform& t = transform();
    for (const Vec3& p : positions) {
        const Vec2 world = useWorldSpace ? p.xy() : t.TransformPoint(p.xy());
        screen_.push_back(ctx.view.WorldToScreen(world));
    }
    const Color tint = material ? material->color : Color(1, 1, 1, 1);
    const float ppu = ctx.view.pixelsPerUnit();
    LineStyle style;
    // Widths follow the view only, not the object's transform: 0.1 units at 100 pixels per unit is
    // 10 pixels.
    style.startWidth = startWidth * ppu;
    style.endWidth = endWidth * ppu;
    style.startColor = startColor * tint;
    style.endColor = endColor * tint;
    style.roundCaps = roundCaps;
    style.roundJoins = roundJoins;
    // One visible end is enough to draw, since colours between are interpolated.
    if (style.startColor.a <= 0 && style.endColor.a <= 0) return;
    Texture* own = material ? material->texture.get() : nullptr;
    style.edgeInTexture = own == nullptr;
    ctx.batch->SetState(ctx.TextureFor(own ? own : LineEdgeTexture().get()),
                        material ? material->blend : BlendMode::Alpha);
    BuildLineMesh(*ctx.batch, screen_, style, scratch_);
}

}  // namespace engine
