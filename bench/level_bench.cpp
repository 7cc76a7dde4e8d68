// What a level costs: loading one (what every start and restart pays), one whole frame of play with
// a hand being dragged, and painting the scenery pictures the first time a level shows them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/game_scene.h"
#include "bench/world_copy.h"
#include "engine/physics/physics_world.h"
#include "character/hand_controller.h"
#include "character/player_controller.h"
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
/// rendering) while the left hand is dragged to and fro within reach of the right one: level 5's
/// plain nodes, level 9's moving platform, level 14's floating gems, level 15's saw, rock and star.
void BM_GameFrame(benchmark::State& state, int number) {
    bench::GameScene game;
    game.Open(number);
    game.Frames(240);  // the character settles into its hanging pose, a falling rock comes to rest
    const HandController* left = game.controller().GetCurrentLevel()->GetPlayerController()->GetLeftHandController();
    const engine::Vec2 start = left->transform().position().xy();
    game.Down(start);
    game.Frames(1);
    float t = 0;
    const size_t before = bench::AllocationCount();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        game.Move(start + engine::Vec2{1.2f * std::sin(t * 1.7f), -1.0f + std::cos(t * 1.3f)});
        game.Frames(1);
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    if (!game.controller().isMouseDown) state.SkipWithError("the drag ended");
}
// With --benchmark_repetitions the minimum is the figure least disturbed by other work on the machine.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

/// Box2D alone stepping a copy of the level's bodies as they are after the same start (the hanging
/// character, its hands moving, the traps' and items' colliders, the level's solids): what
/// BM_GameFrame of the same level is measured against.
void BM_PhysicsStepBare(benchmark::State& state, int number) {
    bench::GameScene game;
    game.Open(number);
    game.Frames(240);
    const HandController* left = game.controller().GetCurrentLevel()->GetPlayerController()->GetLeftHandController();
    game.Down(left->transform().position().xy());
    game.Frames(2);
    const engine::PhysicsWorld* physics = engine::Physics();
    bench::WorldCopy copy = bench::CopyWorld(const_cast<engine::PhysicsWorld*>(physics)->world());
    const engine::PhysicsWorldDef def;
    int step = 0;
    for (auto _ : state) {
        // The kinematic bodies (hands, drag points, nodes) swing to and fro as a dragged hand does.
        const float t = static_cast<float>(step++) / 60.0f;
        const b2Vec2 v{1.2f * 1.7f * std::cos(t * 1.7f), -1.3f * std::sin(t * 1.3f)};
        for (b2Body* k : copy.kinematic) k->SetLinearVelocity(v);
        copy.world->Step(1.0f / 60.0f, def.velocityIterations, def.positionIterations);
    }
    state.counters["bodies"] = copy.world->GetBodyCount();
    state.counters["joints"] = copy.world->GetJointCount();
}

/// The shipped levels from 1 on without a gap, and the one whose file is largest (the most objects).
std::vector<int> ShippedLevels() {
    std::vector<int> found;
    while (std::filesystem::exists(engine::Resources::Root() / ("Levels/Level" + std::to_string(found.size() + 1) + ".json"))) {
        found.push_back(static_cast<int>(found.size()) + 1);
    }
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
