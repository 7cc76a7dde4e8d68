// One frame of the level select while a fling crosses the 50-level grid: rows come into view and
// are recycled and refilled, and nothing may be allocated once the rows exist. (The game's own
// periodic work still runs meanwhile: the session-length analytics events allocate a few times a
// game minute.)
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/alloc_counter.h"
#include "app/game_session.h"
#include "bench/game_scene.h"
#include "engine/render/renderer.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_list.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "ui/menu/level_select_view.h"
#include "ui/view_controller.h"

namespace {

/// A drag of `pixels` (screen, up is negative y) released at once: the list flings on.
void Fling(engine::ScrollList& list, float pixels) {
    list.BeginDrag({270, 480});
    list.Drag({270, 480 + pixels * 0.5f});
    list.Drag({270, 480 + pixels});
    list.EndDrag();
}

void BM_LevelSelectScroll(benchmark::State& state) {
    bench::GameScene scene;
    scene.controller().maxLevel = 50;
    scene.Open(1);
    ViewController& views = *GameManager::Instance()->GetViewController();
    views.ShowOpenAppGameplay();  // the loading screen ends now, not in the middle of the measurement
    scene.Frames(1);
    views.ShowLevelSelect();
    scene.Frames(2);
    engine::ScrollList& list = *views.levelSelectView->scroller;
    // One fling down the grid and back, so every row view that a fling needs exists.
    for (const float dir : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            Fling(list, dir * 300);
            scene.Frames(30);
        }
    }
    list.SetScrollPosition(0);
    float direction = -1;  // down the grid first
    int frames = 0;
    const size_t before = bench::AllocationCount();

    for (auto _ : state) {
        if (std::fabs(list.velocity()) < 200) {
            // Bounce between the ends: fling the other way once at an end.
            if (list.scrollPosition() >= list.maxScrollPosition() - 1) direction = 1;
            if (list.scrollPosition() <= 1) direction = -1;
            Fling(list, direction * 120);
        }
        scene.Frames(1);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["rows made"] = list.createdViewCount();
}
BENCHMARK(BM_LevelSelectScroll)->Unit(benchmark::kMicrosecond);

/// The same fling with each frame drawn offscreen, as a phone draws it: a recycled row's labels get
/// their new numbers rasterised.
void BM_LevelSelectScrollDrawn(benchmark::State& state) {
    engine::Log::SetStdout(false);
    app::GameSessionDef def;
    def.scene.loadSounds = false;
    def.renderer = true;
    app::GameSession session(std::move(def));
    session.Frames(1);
    GameController::Instance->maxLevel = 50;
    ViewController& views = *GameManager::Instance()->GetViewController();
    views.ShowOpenAppGameplay();
    session.Frames(1);
    views.ShowLevelSelect();
    session.Frames(2);
    engine::Renderer& renderer = *session.renderer();
    engine::ScrollList& list = *views.levelSelectView->scroller;
    float direction = -1;
    auto frame = [&] {
        if (std::fabs(list.velocity()) < 200) {
            if (list.scrollPosition() >= list.maxScrollPosition() - 1) direction = 1;
            if (list.scrollPosition() <= 1) direction = -1;
            Fling(list, direction * 120);
        }
        session.Frames(1);
        renderer.DrawFrame();
    };
    for (int i = 0; i < 600; ++i) frame();  // every row drawn once, its pictures painted
    int frames = 0;
    const size_t before = bench::AllocationCount();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_LevelSelectScrollDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
