// The level solver on generated climbing walls of growing size: how its cost grows with the number
// of grab nodes, without a clock and with a blade sweeping across the wall on its cycle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>

#include "tools/level_tools/route_elements.h"
#include "tools/level_tools/route_solver.h"

namespace {

/// `count` nodes on a jittered grid ten nodes wide, 0.6 units apart, climbed from two nodes of the
/// bottom row to two finish nodes of the top row: dense enough that an arm reaches about half of a
/// 200-node wall. The same count always gives the same wall.
RouteProblem ClimbingWall(int count) {
    constexpr int kColumns = 10;
    uint32_t state = 0x9E3779B9u;
    const auto jitter = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (static_cast<float>(state & 0xFFFF) / 65535.0f - 0.5f) * 0.3f;
    };
    RouteProblem problem;
    const int rows = (count + kColumns - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        const engine::Vec2 at{(column - 4.5f) * 0.6f + jitter(), row * 0.6f + jitter()};
        const bool top = row == rows - 1 && (column == 3 || column == 6);
        std::string name = "N";
        name += std::to_string(i);
        problem.nodes.push_back({std::move(name), at, top});
    }
    problem.leftStart = 3;
    problem.rightStart = 6;
    return problem;
}

void BM_SolveRoute(benchmark::State& state) {
    const RouteProblem problem = ClimbingWall(static_cast<int>(state.range(0)));
    const RouteRules rules;
    RouteResult result;
    for (auto _ : state) {
        result = SolveRoute(problem, rules);
        benchmark::DoNotOptimize(result);
    }
    if (!result.found) state.SkipWithError("the wall has no route");
    state.counters["moves"] = static_cast<double>(result.moves.size());
}
BENCHMARK(BM_SolveRoute)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

/// The timed search on the same wall with a blade running under it, where the hanging feet are at
/// the start, and back every 4 s, so the climb must time its first moves.
void BM_SolveTimedRoute(benchmark::State& state) {
    RouteProblem problem = ClimbingWall(static_cast<int>(state.range(0)));
    RouteHazard blade{"Saw", {}, {}, 0.56f};
    blade.cycle = 4;
    for (int i = 0; i < 4 * kHazardSampleRate; ++i) {
        const float leg = static_cast<float>(i) / (2.0f * kHazardSampleRate);
        blade.samples.push_back({leg <= 1 ? -4 + 4.2f * leg : 4.4f - 4.2f * leg, -2.2f});
    }
    problem.hazards.push_back(blade);
    RouteElements elements;
    elements.motion.resize(problem.nodes.size());
    const RouteRules rules;
    TimedResult result;
    for (auto _ : state) {
        result = SolveElementRoute(problem, elements, rules);
        benchmark::DoNotOptimize(result);
    }
    if (!result.found) state.SkipWithError("the wall has no route past the blade");
    state.counters["moves"] = static_cast<double>(result.moves.size());
}
BENCHMARK(BM_SolveTimedRoute)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
