// Costs of the game's screens: painting the UI art (once per run), building every screen (once per
// run), and drawing a frame of the gameplay HUD, which must not allocate once warmed up.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/render/render.h"
#include "engine/render/screen.h"
#include "engine/render/text_cache.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_render_pass.h"
#include "game/register_game_components.h"
#include "ui/art/ui_art.h"
#include "ui/screens_builder.h"
#include "ui/ui_hit_test.h"
#include "ui/view_controller.h"

namespace {

void BM_PaintUiArt(benchmark::State& state) {
    const auto sprites = ui_art::UiArt::Make().All();
    for (auto _ : state) {
        for (const auto& sprite : sprites) benchmark::DoNotOptimize(sprite->texture->recipe()->paint());
    }
}
BENCHMARK(BM_PaintUiArt)->Unit(benchmark::kMillisecond);

void BM_BuildScreens(benchmark::State& state) {
    engine::Log::SetStdout(false);
    RegisterGameComponents();
    ui_art::UiArt::Get();  // painted once per run, outside the measurement
    for (auto _ : state) {
        engine::Runtime rt;
        rt.AddSystem(std::make_unique<engine::TweenManager>());
        const Screens screens = BuildScreens(rt.scene());
        benchmark::DoNotOptimize(screens.root);
    }
    UiHitTest::Reset();
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_BuildScreens)->Unit(benchmark::kMillisecond);

/// The HUD as it shows during play, the loading screen gone.
void BM_DrawHudFrame(benchmark::State& state) {
    engine::Log::SetStdout(false);
    engine::Runtime rt;
    rt.AddSystem(std::make_unique<engine::TweenManager>());
    auto& renderer = rt.AddSystem(std::make_unique<engine::Renderer>(rt.scene(), engine::RendererDef{}));
    engine::UIRenderPass pass(renderer);
    const Screens screens = BuildScreens(rt.scene());
    screens.root->SetActive(true);
    ViewController& views = *screens.viewController;
    views.gamePlay->SetActive(true);
    views.loading->container->SetActive(false);
    rt.Frame(1.0 / 60.0);
    renderer.DrawFrame();  // texts rasterised once
    const size_t before = bench::AllocationCount();
    for (auto _ : state) renderer.DrawFrame();
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    UiHitTest::Reset();
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_DrawHudFrame)->Unit(benchmark::kMicrosecond);

/// Labels made ahead over every screen (hidden ones included) as a shown frame leaves time for it:
/// range(0) 0, all of them from none made (the whole job, spread over the loading screen's frames);
/// 1, the walk of a frame once every label is made, which must cost little and not allocate.
void BM_WarmLabels(benchmark::State& state) {
    engine::Log::SetStdout(false);
    engine::Runtime rt;
    rt.AddSystem(std::make_unique<engine::TweenManager>());
    engine::Screen::SetSize(540, 960);
    const Screens screens = BuildScreens(rt.scene());
    screens.root->SetActive(true);
    rt.Frame(1.0 / 60.0);
    const bool made = state.range(0) != 0;
    engine::UI::WarmLabels(1e6);
    const size_t before = bench::AllocationCount();
    for (auto _ : state) {
        if (!made) {
            state.PauseTiming();
            engine::TextCache::Shared().Clear();
            screens.root->SetActive(false);  // a fresh copy of every screen, no label made
            engine::Runtime fresh;
            fresh.AddSystem(std::make_unique<engine::TweenManager>());
            const Screens again = BuildScreens(fresh.scene());
            again.root->SetActive(true);
            state.ResumeTiming();
            engine::UI::WarmLabels(1e6);
            state.PauseTiming();
            UiHitTest::Reset();
            fresh.scene().Clear();
            state.ResumeTiming();
        } else {
            engine::UI::WarmLabels(3);
        }
    }
    if (made) {
        state.counters["allocs/frame"] =
            static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    }
    UiHitTest::Reset();
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_WarmLabels)->ArgName("made")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
