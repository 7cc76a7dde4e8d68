/*
 * Registers with the renderer for its lifetime and passes itself to UI::Draw as the painter.
 * DrawMesh fills the context's batch and SetClip changes the SDL clip between batches. Both read
 * `ctx_`, which is set only while DrawScreen runs.
 */
#include "engine/ui/ui_render_pass.h"

#include <cmath>

#include "engine/ui/ui.h"

namespace engine {

UIRenderPass::UIRenderPass(Renderer& renderer) : renderer_(renderer) { renderer_.AddScreenPass(*this); }

UIRenderPass::~UIRenderPass() { renderer_.RemoveScreenPass(*this); }

void UIRenderPass::DrawScreen(DrawContext& ctx) {
    ctx_ = &ctx;
    UI::Draw(*this);
    // Draws the triangles still batched since the last clip change, while the context is at hand.
    ctx.batch->Flush();
    ctx_ = nullptr;
}

void UIRenderPass::Ahead(double budgetMs) { UI::WarmLabels(budgetMs); }

void UIRenderPass::DrawMesh(const UIMesh& mesh, Texture* texture) {
    DrawBatch& batch = *ctx_->batch;
    batch.SetState(ctx_->TextureFor(texture), BlendMode::Alpha);
    const auto& vertices = mesh.vertices();
    // Mesh indices count from 0 but the batch may already hold vertices: with base 40, triangle 0,
    // 1, 2 becomes 40, 41, 42.
    const int base = batch.Vertex(vertices[0].position, ToRgba8(vertices[0].color), vertices[0].uv);
    for (size_t i = 1; i < vertices.size(); ++i) batch.Vertex(vertices[i].position, ToRgba8(vertices[i].color), vertices[i].uv);
    const auto& idx = mesh.indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) batch.Triangle(base + idx[i], base + idx[i + 1], base + idx[i + 2]);
}

void UIRenderPass::SetClip(const UIRect* screenRect) {
    // What is batched so far was drawn under the old clip.
    ctx_->batch->Flush();
    if (!screenRect) {
        SDL_RenderSetClipRect(ctx_->sdl, nullptr);
        return;
    }
    // Rounds outward to keep partly covered pixels: x 10.4 and width 5.2 give 10 to 16.
    const int x0 = static_cast<int>(std::floor(screenRect->x)), y0 = static_cast<int>(std::floor(screenRect->y));
    const int x1 = static_cast<int>(std::ceil(screenRect->x + screenRect->w));
    const int y1 = static_cast<int>(std::ceil(screenRect->y + screenRect->h));
    // SDL treats an empty rect as no clip at all; one off-screen pixel clips everything instead.
    const SDL_Rect r = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-1, -1, 1, 1};
    SDL_RenderSetClipRect(ctx_->sdl, &r);
}

}  // namespace engine
