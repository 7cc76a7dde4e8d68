// Cost of advancing many tweens by one frame, and a check that a warmed-up frame allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

constexpr int kCount = 1000;

// A runtime with kCount root objects; `add` starts the tweens on each.
struct TweenScene {
    Runtime runtime;
    TweenManager& tweens;
    std::vector<Object*> objects;

    TweenScene() : tweens(runtime.AddSystem(std::make_unique<TweenManager>())) {
        for (int i = 0; i < kCount; ++i) {
            Object* o = runtime.scene().CreateObject("o");
            o->transform().SetPosition({static_cast<float>(i), 0, 0});
            objects.push_back(o);
        }
        Time::Mutable().deltaTime = Time::Mutable().unscaledDeltaTime = 1.0f / 60.0f;
    }
    // One frame of tween work only: the frame counter moves on, nothing else of the frame runs.
    void Advance() {
        ++Time::Mutable().frameCount;
        tweens.AfterUpdate();
    }
};

// Runs the timed loop over Advance and reports allocations per frame; any is an error.
void RunFrames(benchmark::State& state, TweenScene& scene) {
    scene.Advance();  // every tween starts and reads its start value
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) scene.Advance();
    const double allocs = static_cast<double>(bench::AllocationCount() - before);
    state.counters["allocs_per_frame"] = allocs / static_cast<double>(state.iterations());
    state.counters["tweens"] = static_cast<double>(scene.tweens.ActiveCount());
    if (allocs > 0) state.SkipWithError("advancing tweens allocated on the heap");
}

void BM_Tween1000(benchmark::State& state) {
    TweenScene scene;
    for (Object* o : scene.objects) {
        const Vec3 p = o->transform().position();
        scene.tweens.Move(*o, {p.x + 5, p.y + 3, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_Tween1000);

void BM_TweenSequence1000(benchmark::State& state) {
    TweenScene scene;
    for (Object* o : scene.objects) {
        const Vec3 p = o->transform().position();
        scene.tweens.Sequence()
            .AppendInterval(0.1f)
            .Append(scene.tweens.Move(*o, {p.x + 5, p.y, 0}, 0.5f).SetEase(Ease::Linear))
            .AppendCallback([] {})
            .Append(scene.tweens.Move(*o, p, 0.5f).SetEase(Ease::Linear))
            .SetLoops(-1);
    }
    RunFrames(state, scene);
}
BENCHMARK(BM_TweenSequence1000);

}  // namespace
