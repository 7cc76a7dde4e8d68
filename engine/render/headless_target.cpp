// The headless backend: SDL's software renderer drawing into a plain surface in memory.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/raster.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Owns the surface and the renderer drawing into it. Both must be valid, since the constructor
// reads the size from the surface.
class HeadlessTarget final : public RenderTarget {
public:
    HeadlessTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface) {
        renderer_ = renderer;
        width_ = surface->w;
        height_ = surface->h;
    }
    ~HeadlessTarget() override {
        // Texture is told while the renderer still exists, and the surface goes last because the
        // renderer draws into it.
        Texture::ReleaseRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    bool drawsEveryFrame() const override { return false; }
    void BeginFrame(bool) override {}
    void Present() override { SDL_RenderPresent(renderer_); }
    bool ReadPixels(Raster& out) override {
        // The software renderer queues its draws; flush them into the surface first.
        SDL_RenderFlush(renderer_);
        // The old contents of `out` are gone even if the conversion below fails.
        out = Raster(width_, height_);
        // Source rows use the surface's own pitch, which may include padding, while output rows
        // are packed at 4 bytes a pixel: a width of 320 gives 1280. RGBA32 means the bytes lie in
        // memory as r, g, b, a on any endianness.
        if (SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                              SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
            Log::Error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
            return false;
        }
        return true;
    }

private:
    SDL_Surface* surface_;
};

}  // namespace

void RenderTarget::Clear(uint8_t r, uint8_t g, uint8_t b) {
    // This stays the renderer's draw colour after the clear.
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
}

std::unique_ptr<RenderTarget> CreateHeadlessTarget(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Renderer: cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                   " surface: " + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Renderer: cannot make the software renderer: ") + SDL_GetError());
        // No HeadlessTarget owns the surface yet, so it is freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<HeadlessTarget>(surface, renderer);
}

}  // namespace engine
