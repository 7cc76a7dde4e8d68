// Costs of the drop-target choice of every drag frame (the level loads are in level_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "engine/core/engine.h"
#include "game/focus_rule.h"
#include "game/game_controller.h"
#include "game/level.h"

namespace {

void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

// Lays the candidates out in rows of 8, 0.7 apart, and flags every fifth. Candidate 10 is in
// column 2 of row 1, at (1.4, 0.7), and is flagged.
std::vector<FocusCandidate> Grid(int n) {
    std::vector<FocusCandidate> nodes;
    for (int i = 0; i < n; ++i) nodes.push_back({{static_cast<float>(i % 8) * 0.7f, static_cast<float>(i / 8) * 0.7f}, i % 5 == 0});
    return nodes;
}

void BM_ChooseFocusNode(benchmark::State& state) {
    const std::vector<FocusCandidate> nodes = Grid(static_cast<int>(state.range(0)));
    const FocusLimits limits{1.0f, 3.2f};
    // The two points match candidates 19 and 29 of the grid. With 64 candidates they fall on
    // nodes, while with 8 there is only the bottom row and both lie above it.
    for (auto _ : state) benchmark::DoNotOptimize(ChooseFocusNode(nodes, {2.1f, 1.4f}, {3.5f, 2.1f}, limits));
}
BENCHMARK(BM_ChooseFocusNode)->Arg(8)->Arg(64);

/// Level::CheckFocusNode over live grab nodes, as each drag frame runs it.
void BM_CheckFocusNode(benchmark::State& state) {
    engine::Log::SetStdout(false);
    engine::Runtime rt;
    rt.scene().CreateObject("GameController")->AddComponent<GameController>()->limitLengthTwoHands = 3;
    engine::Object* root = rt.scene().CreateObject("Level");
    // Kept inactive while the nodes and hands are added, so that nothing below it becomes active
    // before the positions and listNodes are filled in.
    root->SetActive(false);
    Level* level = root->AddComponent<Level>();
    const std::vector<FocusCandidate> grid = Grid(static_cast<int>(state.range(0)));
    for (size_t i = 0; i < grid.size(); ++i) {
        engine::Object* o = rt.scene().CreateObject(std::string("N").append(std::to_string(i)), root);
        o->transform().SetPosition({grid[i].position, 0});
        level->listNodes.emplace_back(o->AddComponent<Node>());
    }
    auto* hand = rt.scene().CreateObject("Hand", root)->AddComponent<HandController>();
    auto* other = rt.scene().CreateObject("Other", root)->AddComponent<HandController>();
    hand->transform().SetPosition({2.1f, 1.4f, 0});
    other->transform().SetPosition({3.5f, 2.1f, 0});
    root->SetActive(true);
    // One uncounted call first, so that work done only on the first choice does not show up as an
    // allocation per drag frame.
    level->CheckFocusNode(hand, other);
    const size_t before = bench::AllocationCount();
    for (auto _ : state) level->CheckFocusNode(hand, other);
    ReportAllocations(state, before);
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_CheckFocusNode)->Arg(8)->Arg(64);

}  // namespace
