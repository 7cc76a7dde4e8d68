#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/raster_io.h"
#include "engine/render/renderer2d.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Most milliseconds of a shown frame spent making textures of pictures painted ahead and on the
/// passes' work ahead.
constexpr double kUploadBudgetMs = 3;
/// A frame whose own work before it is shown took longer than this (a level loaded in it) has no
/// time to spare: its work ahead waits for the next frame.
constexpr double kBusyFrameMs = 4;

double MsSince(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Renderer::Renderer(Scene& scene, const RendererDef& def) : scene_(scene), def_(def) {
    def_.width = std::max(def_.width, 1);
    def_.height = std::max(def_.height, 1);
    Screen::SetSize(def_.width, def_.height);
    target_ = def_.headless ? CreateHeadlessTarget(def_.width, def_.height) : CreateWindowTarget(def_);
    white_ = Texture::FromRaster(Raster(1, 1, Color(1, 1, 1, 1)), "white");
}

Renderer::~Renderer() {
    // The target's destructor frees the textures uploaded to its renderer, the white one included.
    target_.reset();
}

SDL_Renderer* Renderer::sdlRenderer() const { return target_ ? target_->renderer() : nullptr; }

void Renderer::CollectVisible() {
    items_.clear();
    for (Renderer2D* r : Renderer2D::All()) {
        if (!r->isActiveAndEnabled() || r->object().scene() != &scene_) continue;
        items_.push_back({r->sortingLayer, r->orderInLayer, r->transform().position().z, r->creationOrder(), r});
    }
    // std::sort with a total order keeps equal keys repeatable without stable_sort's scratch buffer.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.creation < b.creation;
    });
}

void Renderer::DrawFrame(bool toRead) {
    if (!target_) return;
    ENGINE_PHASE("draw");
    SDL_Renderer* sdl = target_->renderer();
    target_->BeginFrame(toRead);
    const Camera* camera = Camera::main();
    const Rgba8 bg = ToRgba8(camera ? camera->backgroundColor : Color(0, 0, 0, 1));
    target_->Clear(bg.r, bg.g, bg.b);

    DrawContext ctx;
    ctx.sdl = sdl;
    ctx.batch = &batch_;
    ctx.white = white_.get();
    if (camera) ctx.view = camera->view();
    batch_.Begin(sdl);
    stats_ = {};
    if (camera) {
        CollectVisible();
        for (const DrawItem& item : items_) item.renderer->Draw(ctx);
        stats_.renderers = static_cast<int>(items_.size());
    }
    for (ScreenPass* pass : passes_) pass->DrawScreen(ctx);
    batch_.Flush();
    // The software renderer queues its work; run it now so a drawn frame is really drawn.
    SDL_RenderFlush(sdl);
    stats_.drawCalls = batch_.drawCalls();
    stats_.triangles = batch_.triangleCount();
}

void Renderer::Render() {
    if (!target_ || !target_->drawsEveryFrame()) return;
    DrawFrame(false);
    const Uint64 drawn = SDL_GetPerformanceCounter();
    {
        ENGINE_PHASE("present");  // with vsync, the wait for the display
        target_->Present();
    }
    // Never two frames in a row, so a device whose every frame is busy still gets ahead.
    const bool busy = aheadDone_ != 0 && !skippedAhead_ && MsSince(aheadDone_, drawn) > kBusyFrameMs;
    skippedAhead_ = busy;
    if (!busy) {
        // Right after the frame is shown, while the display waits: upload what the worker has painted,
        // then let the passes get ahead in what is left of the budget.
        const Uint64 start = SDL_GetPerformanceCounter();
        {
            ENGINE_PHASE("upload-ahead");
            Texture::UploadReady(target_->renderer(), kUploadBudgetMs);
        }
        const double spentMs = MsSince(start, SDL_GetPerformanceCounter());
        ENGINE_PHASE("screen-ahead");
        for (ScreenPass* pass : passes_) pass->Ahead(kUploadBudgetMs - spentMs);
    }
    aheadDone_ = SDL_GetPerformanceCounter();
}

Raster Renderer::ReadPixels() {
    Raster out;
    if (!target_ || !target_->ReadPixels(out)) return {};
    return out;
}

Raster Renderer::CaptureFrame() {
    DrawFrame();
    return ReadPixels();
}

bool Renderer::RequestScreenshot(const std::string& path) {
    if (!target_) {
        Log::Error("Screenshot " + path + " failed: no renderer");
        return false;
    }
    const Raster frame = CaptureFrame();
    std::string error = "cannot read the frame";
    if (frame.empty() || !SaveRasterPng(frame, path, &error)) {
        Log::Error("Screenshot " + path + " failed: " + error);
        return false;
    }
    Log::Info("Screenshot " + path);
    return true;
}

void Renderer::AddScreenPass(ScreenPass& pass) {
    if (std::find(passes_.begin(), passes_.end(), &pass) == passes_.end()) passes_.push_back(&pass);
}

void Renderer::RemoveScreenPass(ScreenPass& pass) { std::erase(passes_, &pass); }

}  // namespace engine
