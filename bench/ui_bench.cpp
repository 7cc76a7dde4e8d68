// UI costs: the pointer hit test over a screen of about 200 elements, drawing it, and scrolling a
// recycling list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_render_pass.h"

namespace {

using namespace engine;

/// A level select screen: a background, a header with three buttons, a 4-column grid of 50 level
/// cells (each a button with an icon and a badge), and a popup group with 40 more elements over part
/// of it, blocking raycasts. About 200 elements, most of them raycast targets.
struct LevelScreen {
    LevelScreen() {
        Screen::SetSize(540, 960);
        canvas = runtime.scene().CreateObject("Canvas")->AddComponent<Canvas>();
        Image* back = Add("Background", &canvas->object(), {0.5f, 0.5f}, {}, {1080, 1920});
        // As a raycast target this backdrop would catch points that fall beside the other
        // elements; left out, they can count as misses in hitShare.
        back->raycastTarget = false;
        Object* header = &Add("Header", &canvas->object(), {0.5f, 1}, {0, -100}, {1080, 200})->object();
        for (int i = 0; i < 3; ++i) {
            Image* b = Add("HeaderButton" + std::to_string(i), header, {0.5f, 0.5f}, {-300.0f + 300 * i, 0}, {200, 120});
            b->object().AddComponent<Button>();
            Add("Icon", &b->object(), {0.5f, 0.5f}, {}, {80, 80});
        }
        Object* grid = &Add("Grid", &canvas->object(), {0.5f, 0.5f}, {0, -100}, {1000, 1500})->object();
        for (int i = 0; i < 50; ++i) {
            // Four columns 250 apart, rows going down 110 apart: cell 5 is in column 1, row 1, at
            // (-125, 540). Fifty cells make 13 rows, the last one, at y -670, holding two.
            const float x = -375.0f + 250 * (i % 4), y = 650.0f - 110 * (i / 4);
            Image* cell = Add("Cell " + std::to_string(i), grid, {0.5f, 0.5f}, {x, y}, {230, 100});
            cell->object().AddComponent<Button>();
            Add("Icon", &cell->object(), {0.5f, 0.5f}, {-60, 0}, {60, 60});
            Add("Badge", &cell->object(), {1, 1}, {-10, -10}, {30, 30})->raycastTarget = false;
        }
        // Made without Add, so the popup itself is not in `elements`, which comes to 199:
        // background, header, grid, 6 header parts, 150 cell parts and 40 items.
        Object* popup = runtime.scene().CreateObject("Popup", &canvas->object());
        popup->AddComponent<RectTransform>()->Pin({0.5f, 0}, {0, 300}, {900, 500});
        popup->AddComponent<CanvasGroup>();
        for (int i = 0; i < 40; ++i) {
            // Eight items to a row, five rows: item 9 is in column 1, row 1, at (130, 115).
            Add("Item" + std::to_string(i), popup, {0, 0}, {20.0f + 110 * (i % 8), 20.0f + 95 * (i / 8)}, {100, 85});
        }
        // The fixed seed gives the same points on each run, so timings can be compared. The
        // unsigned arithmetic wraps, and the remainders keep x in 0..539 and y in 0..959, within
        // the screen size set above.
        uint32_t seed = 7;
        for (auto& p : points) {
            seed = seed * 1664525u + 1013904223u;
            p.x = float(seed % 540);
            seed = seed * 1664525u + 1013904223u;
            p.y = float(seed % 960);
        }
    }
    // Adds one element under `parent` and counts it. Callers use the returned Image to reach the
    // object, for a Button or for children.
    Image* Add(std::string name, Object* parent, Vec2 at, Vec2 position, Vec2 size) {
        Object* o = runtime.scene().CreateObject(std::move(name), parent);
        o->AddComponent<RectTransform>()->Pin(at, position, size);
        ++elements;
        return o->AddComponent<Image>();
    }

    Runtime runtime;
    Canvas* canvas = nullptr;
    int elements = 0;
    // A power of two, so that `i++ & 63` walks the points in a ring: step 64 is back at point 0.
    Vec2 points[64];
};

// Each iteration tests the next point of the ring, so the time is an average over hits and misses;
// hitShare tells the mix.
void BM_UIHitTest(benchmark::State& state) {
    LevelScreen screen;
    UIRaycastResult hit;
    size_t i = 0, hits = 0;
    UI::RaycastTop(screen.points[0], hit);  // warm up
    // Read after the warm-up call, so what the first raycast sets up is not charged to the tests.
    const size_t allocs = bench::AllocationCount();
    for (auto _ : state) {
        hits += UI::RaycastTop(screen.points[i++ & 63], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["elements"] = screen.elements;
    state.counters["hitShare"] = double(hits) / double(state.iterations());
    state.counters["allocsPerTest"] = double(bench::AllocationCount() - allocs) / double(state.iterations());
}
BENCHMARK(BM_UIHitTest);

void BM_UIRaycastAll(benchmark::State& state) {
    LevelScreen screen;
    // Kept across iterations, so the storage it has grown can be used again by later calls.
    std::vector<UIRaycastResult> out;
    size_t i = 0;
    UI::RaycastAll(screen.points[0], out);
    const size_t allocs = bench::AllocationCount();
    for (auto _ : state) {
        UI::RaycastAll(screen.points[i++ & 63], out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocsPerTest"] = double(bench::AllocationCount() - allocs) / double(state.iterations());
}
BENCHMARK(BM_UIRaycastAll);

/// The whole screen through the renderer's software backend, with a label on every cell.
void BM_UIRenderFrame(benchmark::State& state) {
    LevelScreen screen;
    auto& renderer = screen.runtime.AddSystem(std::make_unique<Renderer>(screen.runtime.scene(), RendererDef{}));
    // Declared after `screen`, so it is destroyed before the runtime that owns the renderer it
    // refers to.
    UIRenderPass pass(renderer);
    // Argument 0 draws the images alone, 1 adds a text to each of the 50 cells; the difference
    // between the two runs is the cost of the labels.
    if (state.range(0)) {
        for (int i = 0; i < 50; ++i) {
            // The path has to match the names LevelScreen gives, as the result is used as a parent
            // unchecked. Cell 0 gets the label "1".
            Object* cell = screen.canvas->object().FindChild("Grid/Cell " + std::to_string(i));
            Object* o = screen.runtime.scene().CreateObject("Number", cell);
            o->AddComponent<RectTransform>()->Stretch();
            o->AddComponent<Text>()->text = std::to_string(i + 1);
        }
    }
    // One frame drawn untimed, so first-draw work stays out of the loop and the allocation
    // baseline.
    renderer.DrawFrame();
    const size_t allocs = bench::AllocationCount();
    for (auto _ : state) renderer.DrawFrame();
    state.counters["drawCalls"] = renderer.lastFrame().drawCalls;
    state.counters["allocsPerFrame"] = double(bench::AllocationCount() - allocs) / double(state.iterations());
}
BENCHMARK(BM_UIRenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

class Levels final : public ScrollListDataSource {
public:
    int GetRowCount() override { return 50; }
    float GetRowSize(int) override { return 250; }
    // Left empty, so the benchmark times the list's own work and not the filling of cells.
    void FillRow(Object&, int) override {}
};

/// A 50-level grid scrolled a little every frame, top to bottom and back, rows recycled on the way.
void BM_ScrollListScroll(benchmark::State& state) {
    LevelScreen screen;
    auto tpl = Object::CreateDetached("Cell");
    tpl->AddComponent<RectTransform>();
    tpl->AddComponent<Image>();
    tpl->AddComponent<Button>();
    Image* view = screen.Add("List", &screen.canvas->object(), {0.5f, 0.5f}, {}, {1080, 1000});
    auto* list = view->object().AddComponent<ScrollList>();
    // The list gets plain pointers to the template and, below, to the data source; both locals
    // must stay alive while it scrolls.
    list->rowTemplate = tpl.get();
    list->columns = 4;
    Levels source;
    list->SetDataSource(&source);
    list->ReloadData();
    float y = 0, dir = 37;
    for (int i = 0; i < 200; ++i) list->SetScrollPosition(i * 15.0f);  // warm the pool
    const size_t allocs = bench::AllocationCount();
    for (auto _ : state) {
        y += dir;
        // The direction turns only after y has passed an end, so one step lies outside the range
        // and the next, equally long, returns to the last position inside: 0, -37, 0, 37.
        if (y < 0 || y > list->maxScrollPosition()) dir = -dir;
        list->SetScrollPosition(y);
    }
    state.counters["views"] = list->createdViewCount();
    state.counters["allocsPerStep"] = double(bench::AllocationCount() - allocs) / double(state.iterations());
}
BENCHMARK(BM_ScrollListScroll);

}  // namespace
