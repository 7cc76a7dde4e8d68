// Collects triangles that share a texture and a blend mode and hands them to SDL in one
// SDL_RenderGeometry call. Its buffers keep their capacity, so a warmed-up frame allocates nothing.
#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_types.h"

namespace engine {

class DrawBatch {
public:
    /// Starts drawing into `renderer`; forgets any state of a previous frame.
    void Begin(SDL_Renderer* renderer);
    /// Makes `texture` (never null: use a white texture for plain colours; SDL's software renderer
    /// may flatten the vertex colours of untextured quads) and `blend` current.
    /// Triangles of another state go out first. Call before adding the vertices that use it.
    void SetState(SDL_Texture* texture, BlendMode blend);
    /// Adds a vertex at screen pixel `pos`; returns its index for Triangle.
    int Vertex(Vec2 pos, Rgba8 color, Vec2 uv) {
        vertices_.push_back(SDL_Vertex{{pos.x, pos.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        return static_cast<int>(vertices_.size()) - 1;
    }
    void Triangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    /// A quad of corners 0-1-2-3 in order around it, all of one colour.
    void Quad(const Vec2 pos[4], const Vec2 uv[4], Rgba8 color);
    /// Sends what is pending to SDL.
    void Flush();

    /// SDL_RenderGeometry calls since Begin.
    int drawCalls() const { return drawCalls_; }
    int triangleCount() const { return triangles_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    int triangles_ = 0;
};

}  // namespace engine
