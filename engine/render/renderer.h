// The rendering system: each frame it draws the scene's active Renderer2D components through the
// main camera, back to front, then the screen passes (UI) on top.
//
//   auto& renderer = runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), RendererDef{}));
//   renderer.RequestScreenshot("out/frame.png");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/render/draw_batch.h"
#include "engine/render/draw_context.h"
#include "engine/render/raster.h"
#include "engine/render/render_target.h"

namespace engine {

class Renderer2D;
class Scene;

/// Drawing in screen pixels after the world, in the order added (the UI layer is one).
class ScreenPass {
public:
    virtual ~ScreenPass() = default;
    /// `ctx.view` maps the main camera's world; screen positions are used as they are.
    virtual void DrawScreen(DrawContext& ctx) = 0;
    /// Work done ahead in the time a shown frame leaves, for at most `budgetMs`.
    virtual void Ahead(double budgetMs) { (void)budgetMs; }
};

class Renderer final : public System {
public:
    /// Draws `scene`; sets Screen's size to the def's logical size. See ok() for failure.
    Renderer(Scene& scene, const RendererDef& def = {});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// False when the backend could not be made (logged); then nothing is drawn.
    bool ok() const { return target_ != nullptr; }
    bool headless() const { return def_.headless; }
    int width() const { return def_.width; }
    int height() const { return def_.height; }
    SDL_Renderer* sdlRenderer() const;

    /// Windowed: draws and presents the frame. Headless: nothing (frames are drawn for screenshots).
    void Render() override;
    /// Draws the current frame now and writes it as a PNG; logs "Screenshot <path>", or an error line.
    bool RequestScreenshot(const std::string& path);

    /// Draws the current state of the scene into the backend without presenting it; `toRead` draws it
    /// where ReadPixels finds it (a window otherwise draws straight to itself).
    void DrawFrame(bool toRead = true);
    /// The frame last drawn to be read, RGBA at the logical size; empty on failure.
    Raster ReadPixels();
    /// DrawFrame, then ReadPixels.
    Raster CaptureFrame();

    /// The pass must outlive its registration.
    void AddScreenPass(ScreenPass& pass);
    void RemoveScreenPass(ScreenPass& pass);

    struct FrameStats {
        int renderers = 0;  ///< Renderer2D components drawn
        int drawCalls = 0;
        int triangles = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    struct DrawItem {
        int layer, order;
        float z;
        uint64_t creation;
        Renderer2D* renderer;
    };
    void CollectVisible();

    Scene& scene_;
    RendererDef def_;
    std::unique_ptr<RenderTarget> target_;
    std::shared_ptr<Texture> white_;
    DrawBatch batch_;
    std::vector<DrawItem> items_;
    std::vector<ScreenPass*> passes_;
    FrameStats stats_;
    uint64_t aheadDone_ = 0;     ///< performance counter when the last shown frame's work ahead ended
    bool skippedAhead_ = false;  ///< the last shown frame was too busy for the work ahead
};

}  // namespace engine
