/*
 * Gathers vertices and indices until the texture or blend mode changes, then sends them to SDL as
 * one draw. A frame runs from Begin through SetState and added triangles to a last Flush, without
 * which the final group is never drawn.
 */
#include "engine/render/draw_batch.h"

namespace engine {

void DrawBatch::Begin(SDL_Renderer* renderer) {
    renderer_ = renderer;
    texture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    drawCalls_ = 0;
    triangles_ = 0;
}

void DrawBatch::SetState(SDL_Texture* texture, BlendMode blend) {
    if (texture == texture_ && blend == blend_) return;
    // Has to come before the assignments, since Flush draws with the stored texture and blend
    // mode.
    Flush();
    texture_ = texture;
    blend_ = blend;
}

void DrawBatch::Quad(const Vec2 pos[4], const Vec2 uv[4], Rgba8 color) {
    const int base = Vertex(pos[0], color, uv[0]);
    for (int i = 1; i < 4; ++i) Vertex(pos[i], color, uv[i]);
    Triangle(base, base + 1, base + 2);
    Triangle(base, base + 2, base + 3);
}

void DrawBatch::Flush() {
    // Vertices without indices draw nothing, and are dropped so the next group's indices start
    // from 0.
    if (indices_.empty() || !renderer_ || !texture_) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    // SDL reads the blend mode off the texture when the draw is queued.
    SDL_SetTextureBlendMode(texture_, blend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    triangles_ += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
