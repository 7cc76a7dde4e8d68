// Frame rendering costs on the headless (software) backend at the default 540 × 960, and of a frame
// drawn and shown in a window (SDL's dummy video driver, drawn in software, no vsync).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/render.h"

namespace {

using namespace engine;

/// A headless runtime with a camera and `count` sprites (soft-edged discs on a tinted square) spread
/// over the screen; `turn` rotates and scales every sprite.
struct SpriteScene {
    SpriteScene(int count, bool turn, const RendererDef& def = {}) {
        renderer = &runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), def));
        runtime.scene().CreateObject("Camera")->AddComponent<Camera>();
        Raster art(64, 64, Color(0.2f, 0.5f, 0.9f, 1));
        art.FillCircle({32, 32}, 26, Paint::Radial({26, 26}, 30, Color(1, 1, 1, 1), Color(1, 0.6f, 0.2f, 1)));
        auto sprite = Sprite::Create(Texture::FromRaster(art, "bench"), {0.5f, 0.5f}, 100);
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / 16777216.0f;
        };
        for (int i = 0; i < count; ++i) {
            Object* o = runtime.scene().CreateObject("Sprite");
            o->transform().SetPosition({(next() - 0.5f) * 5.6f, (next() - 0.5f) * 10, 0});
            if (turn) {
                o->transform().SetRotation(next() * 360);
                o->transform().SetLocalScale({0.5f + next(), 0.5f + next(), 1});
            }
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->SetSprite(sprite);
            sr->color = Color(1, 1, 1, 0.6f + 0.4f * next());
            sr->orderInLayer = i % 7;
        }
    }
    Runtime runtime;
    Renderer* renderer = nullptr;
};

void RunFrames(benchmark::State& state, SpriteScene& scene) {
    for (auto _ : state) scene.renderer->DrawFrame();
    state.counters["drawCalls"] = scene.renderer->lastFrame().drawCalls;
}

void BM_RenderFrame300Sprites(benchmark::State& state) {
    SpriteScene scene(300, false);
    RunFrames(state, scene);
}
BENCHMARK(BM_RenderFrame300Sprites)->Unit(benchmark::kMillisecond);

void BM_RenderFrame300RotatedSprites(benchmark::State& state) {
    SpriteScene scene(300, true);
    RunFrames(state, scene);
}
BENCHMARK(BM_RenderFrame300RotatedSprites)->Unit(benchmark::kMillisecond);

/// Render() of a windowed renderer with nothing to draw: what showing a frame costs on its own.
void BM_WindowEmptyFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    RendererDef def;
    def.headless = false;
    def.vsync = false;
    SpriteScene scene(0, false, def);
    if (!scene.renderer->ok()) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) scene.renderer->Render();
}
BENCHMARK(BM_WindowEmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameLinesAndParticles(benchmark::State& state) {
    SpriteScene scene(0, false);
    for (int i = 0; i < 20; ++i) {
        auto* line = scene.runtime.scene().CreateObject("Line")->AddComponent<LineRenderer>();
        for (int k = 0; k < 6; ++k) line->positions.push_back({-2.5f + k, -4.5f + i * 0.45f + (k % 2) * 0.3f, 0});
        line->SetWidth(0.12f);
    }
    Object* fx = scene.runtime.scene().CreateObject("Fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->maxParticles = 500;
    ps->rateOverTime = 500;
    ps->spreadAngle = 360;
    ps->startLifetime = 2;
    for (int i = 0; i < 90; ++i) scene.runtime.Frame(1.0 / 60);
    RunFrames(state, scene);
    state.counters["particles"] = ps->particleCount();
}
BENCHMARK(BM_RenderFrameLinesAndParticles)->Unit(benchmark::kMillisecond);

}  // namespace
