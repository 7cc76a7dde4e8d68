// Draws the UI canvases through the renderer, after the world: a screen pass over its triangle
// batch, with masks as SDL clip rectangles.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/ui_painter.h"

namespace engine {

/// Registers itself with `renderer` while it lives; make it after the renderer and let it go first.
///
///   engine::UIRenderPass ui(renderer);
class UIRenderPass final : public ScreenPass, private UIPainter {
public:
    explicit UIRenderPass(Renderer& renderer);
    ~UIRenderPass() override;
    UIRenderPass(const UIRenderPass&) = delete;
    UIRenderPass& operator=(const UIRenderPass&) = delete;

    void DrawScreen(DrawContext& ctx) override;
    /// Makes labels of hidden screens ahead (UI::WarmLabels).
    void Ahead(double budgetMs) override;

private:
    void DrawMesh(const UIMesh& mesh, Texture* texture) override;
    void SetClip(const UIRect* screenRect) override;

    Renderer& renderer_;
    DrawContext* ctx_ = nullptr;
};

}  // namespace engine
