// The windowed backend: each frame is drawn straight into the window at the logical size, scaled and
// letterboxed by SDL's logical size (which also maps mouse positions to logical pixels). A frame to be
// read back (a screenshot) is drawn into a logical-size target texture instead, made when first needed.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/raster.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

class WindowTarget final : public RenderTarget {
public:
    WindowTarget(SDL_Window* window, bool ownsWindow, bool ownsVideo, SDL_Renderer* renderer, int width, int height)
        : window_(window), ownsWindow_(ownsWindow), ownsVideo_(ownsVideo) {
        renderer_ = renderer;
        width_ = width;
        height_ = height;
    }
    ~WindowTarget() override {
        Texture::ReleaseRenderer(renderer_);
        if (frame_) SDL_DestroyTexture(frame_);
        SDL_DestroyRenderer(renderer_);
        if (ownsWindow_) SDL_DestroyWindow(window_);
        if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool drawsEveryFrame() const override { return true; }
    void BeginFrame(bool toRead) override {
        toFrame_ = toRead && Frame();
        SDL_SetRenderTarget(renderer_, toFrame_ ? frame_ : nullptr);
    }
    void Clear(uint8_t r, uint8_t g, uint8_t b) override {
        if (toFrame_) return RenderTarget::Clear(r, g, b);
        // A clear covers the whole window; the letterbox stays black and the view gets the colour.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    void Present() override {
        if (toFrame_) return;  // a frame drawn to be read is not shown; the next one is
        SDL_RenderPresent(renderer_);
    }
    bool ReadPixels(Raster& out) override {
        // A frame drawn to be read is in frame_; one drawn to the window can be read until it is shown,
        // when the window holds exactly the logical size.
        int outputW = 0, outputH = 0;
        SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
        if (!toFrame_ && (outputW != width_ || outputH != height_)) {
            Log::Error("Renderer: cannot read the frame: it was drawn to a window of another size");
            return false;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, toFrame_ ? frame_ : nullptr);
        out = Raster(width_, height_);
        const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) == 0;
        if (!ok) Log::Error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
        SDL_SetRenderTarget(renderer_, previous);
        return ok;
    }

private:
    /// The logical-size texture frames to be read are drawn into; null when SDL cannot make it (logged).
    bool Frame() {
        if (frame_ || frameFailed_) return frame_ != nullptr;
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!frame_) {
            frameFailed_ = true;
            Log::Error(std::string("Renderer: cannot make the frame texture: ") + SDL_GetError());
        }
        return frame_ != nullptr;
    }

    SDL_Window* window_;
    bool ownsWindow_, ownsVideo_;
    SDL_Texture* frame_ = nullptr;
    bool frameFailed_ = false;
    bool toFrame_ = false;  ///< the frame being drawn goes to frame_, not the window
};

SDL_Renderer* MakeRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    Log::Warning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

std::unique_ptr<RenderTarget> CreateWindowTarget(const RendererDef& def) {
    SDL_Window* window = def.window;
    bool ownsVideo = false;
    if (!window) {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Log::Error(std::string("Renderer: cannot start SDL video: ") + SDL_GetError());
                return nullptr;
            }
            ownsVideo = true;
        }
        window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                  def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Error(std::string("Renderer: cannot open a window: ") + SDL_GetError());
            if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
    }
    const bool ownsWindow = window != def.window;
    auto fail = [&](const char* what) {
        Log::Error(std::string("Renderer: ") + what + ": " + SDL_GetError());
        if (ownsWindow) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    };
    SDL_Renderer* renderer = MakeRenderer(window, def.vsync);
    if (!renderer) return fail("cannot make a renderer for the window");
    SDL_RenderSetLogicalSize(renderer, def.width, def.height);
    return std::make_unique<WindowTarget>(window, ownsWindow, ownsVideo, renderer, def.width, def.height);
}

}  // namespace engine
