// What a level costs: loading one (what every start and restart pays), one whole frame of play by
// the level's hint, and painting the scenery pictures the first time a level shows them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "bench/alloc_counter.h"
#include "bench/game_scene.h"
#include "bench/hint_play.h"
#include "bench/recorded_play.h"
#include "bench/world_copy.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "game/scenery_art.h"
#include "game/scenery_paint.h"

namespace {

/// GameController::LoadLevel of the shipped level `range(0)` and its first frame (every new
/// component's Start), the previous copy destroyed outside the timing. `fromFile`: the level and
/// prefab files are read and parsed again every time; otherwise their parsed JSON is cached, as
/// after the first load of a run. The scenery pictures are painted before the timing either way.
void LoadLevel(benchmark::State& state, bool fromFile) {
    bench::GameScene game;
    const int number = static_cast<int>(state.range(0));
    game.Open(number);
    GameController& gc = game.controller();
    for (auto _ : state) {
        state.PauseTiming();
        if (Level* level = gc.GetCurrentLevel()) game.runtime().scene().DestroyImmediate(&level->object());
        if (fromFile) engine::Resources::ClearCache();
        state.ResumeTiming();
        gc.LoadLevel();
        game.Frames(1);
    }
    if (!gc.isLoadLevelDone) state.SkipWithError("the level did not load");
}

void BM_LoadLevel(benchmark::State& state) { LoadLevel(state, false); }
BENCHMARK(BM_LoadLevel)->Arg(1)->Arg(5)->Arg(9)->Arg(14)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelFromFile(benchmark::State& state) { LoadLevel(state, true); }
BENCHMARK(BM_LoadLevelFromFile)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

/// One whole headless frame of a level (input, physics, game logic, late pinning of the hands; no
/// rendering) while the level is played by its own hint through the finger's input path, from its
/// load to its win; then it is played again from a new scene, made outside the timing.
void BM_GameFrame(benchmark::State& state, int number) {
    std::optional<bench::HintPlay> play(std::in_place, number);
    size_t allocations = 0;
    size_t before = bench::AllocationCount();
    int plays = 1;
    for (auto _ : state) {
        if (play->Frame()) continue;
        allocations += bench::AllocationCount() - before;
        state.PauseTiming();
        const bool won = play->won();
        if (won) {
            play.reset();
            play.emplace(number);
            ++plays;
        }
        state.ResumeTiming();
        if (!won) {
            state.SkipWithError("the hint did not win the level");
            break;
        }
        before = bench::AllocationCount();
        play->Frame();
    }
    allocations += bench::AllocationCount() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["plays"] = plays;
}
// With --benchmark_repetitions the minimum is the figure least disturbed by other work on the machine.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

/// Box2D alone stepping the level's bodies (the character, its hands, the traps', items' and
/// platforms' colliders, the level's solids) through a play of its hint: each second of the play
/// stepped again from a copy of the world as it was, its kinematic bodies, placed static colliders and
/// redrawn arms moved as the game moved them, with the game's contact filter verdicts. What BM_GameFrame of the same level is measured against.
void BM_PhysicsStepBare(benchmark::State& state, int number) {
    const std::vector<bench::RecordedSecond> seconds = bench::RecordHintPlay(number);
    if (seconds.empty()) {
        state.SkipWithError("the hint did not win the level");
        return;
    }
    size_t next = 0;
    std::optional<bench::BareSecond> running(std::in_place, seconds[0]);
    for (auto _ : state) {
        if (running->Step()) continue;
        state.PauseTiming();
        next = (next + 1) % seconds.size();
        running.emplace(seconds[next]);
        state.ResumeTiming();
        running->Step();
    }
    state.counters["bodies"] = seconds[0].world.world->GetBodyCount();
    state.counters["joints"] = seconds[0].world.world->GetJointCount();
    state.counters["seconds"] = static_cast<double>(seconds.size());
    // How much of the play is moved outside the solver, per frame.
    double frames = 0, placed = 0, edges = 0;
    for (const bench::RecordedSecond& s : seconds) {
        frames += static_cast<double>(s.frames.size());
        for (const auto& f : s.frames) placed += static_cast<double>(f.placed.size()), edges += static_cast<double>(f.edges.size());
    }
    state.counters["placed/frame"] = placed / frames;
    state.counters["edges/frame"] = edges / frames;
}

/// The levels a player can reach (shipped from level 1 on without a gap), and the one whose file is
/// largest (the most objects).
std::vector<int> ShippedLevels() {
    std::vector<int> found;
    for (int n = 1; n <= CountShippedLevels(); ++n) found.push_back(n);
    return found;
}

int LargestLevel(const std::vector<int>& levels) {
    int largest = 1;
    std::uintmax_t most = 0;
    for (int n : levels) {
        const auto size = std::filesystem::file_size(engine::Resources::Root() / ("Levels/Level" + std::to_string(n) + ".json"));
        if (size > most) most = size, largest = n;
    }
    return largest;
}

/// Every shipped level's frame beside the bare step of its own bodies, and the largest level's load,
/// registered from the files so new levels join the table.
const bool kPerLevelRegistered = [] {
    const std::vector<int> levels = ShippedLevels();
    for (int n : levels) {
        const std::string level = "Level" + std::to_string(n);
        benchmark::RegisterBenchmark(("BM_GameFrame/" + level).c_str(), BM_GameFrame, n)
            ->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics("min", Fastest);
        benchmark::RegisterBenchmark(("BM_PhysicsStep/BareBox2D_" + level).c_str(), BM_PhysicsStepBare, n)
            ->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics("min", Fastest);
    }
    benchmark::RegisterBenchmark("BM_LoadLevel/Largest", BM_LoadLevel)
        ->Arg(LargestLevel(levels))
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

/// Painting one backdrop, paid once per run the first time a level shows it.
void BM_PaintBackdrop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scenery::PaintNight(kSceneryPixelsPerUnit));
}
BENCHMARK(BM_PaintBackdrop)->Unit(benchmark::kMillisecond);

}  // namespace
