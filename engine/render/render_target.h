// Where frames are drawn: a window (accelerated, vsync) or an offscreen surface (software, no display
// needed). Both draw the same logical size with the same code, so a frame looks the same in each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Raster;

struct RendererDef {
    /// Headless: software rendering onto an offscreen surface, drawn only for screenshots.
    bool headless = true;
    /// The logical screen every frame is drawn at, pixels; portrait by default.
    int width = 540;
    int height = 960;
    /// Windowed: draw into this window (not owned); null makes one from `title`, `width`, `height`.
    SDL_Window* window = nullptr;
    std::string title = "Handhold";
    bool vsync = true;
};

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Windowed targets show every frame; headless ones draw only when asked.
    virtual bool drawsEveryFrame() const = 0;
    /// Directs drawing at the frame's logical-size canvas: one that can be read back when `toRead`
    /// (a screenshot), else wherever it is shown soonest (a window draws straight to itself).
    virtual void BeginFrame(bool toRead) = 0;
    /// Fills the frame's logical area with `r, g, b` (and anything around it, such as a window's
    /// letterbox, with black).
    virtual void Clear(uint8_t r, uint8_t g, uint8_t b);
    /// Shows the frame drawn since BeginFrame(false) (headless: nothing to show).
    virtual void Present() = 0;
    /// The frame last drawn, width × height RGBA: always when drawn with BeginFrame(true); drawn to a
    /// window, only before it is shown and when the window is exactly the logical size. False with an
    /// error line when it cannot be read.
    virtual bool ReadPixels(Raster& out) = 0;

protected:
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
};

/// A software renderer onto a `width` × `height` surface; needs no display and no SDL video. Null plus
/// an error line on failure.
std::unique_ptr<RenderTarget> CreateHeadlessTarget(int width, int height);
/// An accelerated, vsynced renderer for `def.window` or a new window (software if no accelerated
/// driver exists). Null plus an error line on failure.
std::unique_ptr<RenderTarget> CreateWindowTarget(const RendererDef& def);

}  // namespace engine
