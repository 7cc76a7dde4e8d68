// Frame, instantiate and routine costs of the engine core.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/core/engine.h"

namespace {

using namespace engine;

// A minimal per-frame load: one virtual Update and one transform write, 1.5 degrees further at
// each step of 1/60 s.
class Spinner : public Component {
    ENGINE_COMPONENT(Spinner)
    float angle = 0;
    void Update() override {
        angle += 90.0f * Time::deltaTime();
        transform().SetLocalRotation(angle);
    }
};

// Gives the template objects references to one another, so that copying them has handles to deal
// with as well as plain values.
class Ref : public Component {
    ENGINE_COMPONENT(Ref)
    Handle<Object> other;
    void Fields(FieldVisitor& v) override { Field(v, "other", other); }
};

/// Reports heap allocations per iteration after the timed loop.
void ReportAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs/iter"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_Frame1000Objects(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 1000; ++i) {
        Object* o = rt.scene().CreateObject(std::string("o").append(std::to_string(i)));
        o->AddComponent<Spinner>();
    }
    // These frames are not counted, which keeps the one-off work of new components out of the
    // result.
    for (int i = 0; i < 3; ++i) rt.Frame(1.0 / 60.0);
    const size_t before = bench::AllocationCount();
    for (auto _ : state) rt.Frame(1.0 / 60.0);
    ReportAllocations(state, before);
}
BENCHMARK(BM_Frame1000Objects);

void BM_Instantiate200(benchmark::State& state) {
    Runtime rt;
    auto tpl = Object::CreateDetached("Level");
    Object* prev = tpl.get();
    // The root and 199 children make the 200 objects. Each child refers to the one before it, and
    // node0 refers to the root.
    for (int i = 0; i < 199; ++i) {
        Object* o = tpl->CreateChild(std::string("node").append(std::to_string(i)));
        o->AddComponent<Spinner>();
        o->AddComponent<Ref>()->other = prev;
        prev = o;
    }
    for (auto _ : state) {
        Object* copy = rt.scene().Instantiate(*tpl);
        benchmark::DoNotOptimize(copy);
        // Destruction is left out of the time, yet has to happen on each pass, or the scene would
        // grow with the iteration count.
        state.PauseTiming();
        rt.scene().DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate200);

Routine Waiter(float seconds) {
    for (;;) co_await WaitSeconds(seconds);
}

void BM_Routines1000Waiting(benchmark::State& state) {
    Runtime rt;
    Object* owner = rt.scene().CreateObject("owner");
    // A wait of 1000 s lasts about 60,000 frames at this step, so nearly every measured frame
    // finds the routines still waiting.
    for (int i = 0; i < 1000; ++i) rt.routines().Start(*owner, Waiter(1000.0f));
    rt.Frame(1.0 / 60.0);
    const size_t before = bench::AllocationCount();
    for (auto _ : state) rt.Frame(1.0 / 60.0);
    ReportAllocations(state, before);
}
BENCHMARK(BM_Routines1000Waiting);

}  // namespace
