// Cost of the physics layer over Box2D alone on the game's hanging-character scene, a stress pile,
// and the per-frame reshaping of an arm's edge collider.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "bench/physics_bench_scene.h"

namespace {

using namespace engine;

enum class Layer { Engine, EngineFrame, BareBox2D };

/// What the two scenes hold, to show they match.
void Describe(benchmark::State& state, const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() && b->GetType() == b2_dynamicBody;
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["joints"] = world.GetJointCount();
    state.counters["contacts"] = world.GetContactCount();
    state.counters["awakeDynamic"] = awake;
}

// One physics step through the engine's layer (transform sync, step, write-back, kinematic triggers,
// contact delivery), the same inside a whole headless frame, and a bare Box2D step of the same bodies.
// The hanging character is chaotic, so every iteration replays the same stretch from a fresh scene:
// both sides then time the very same motion. "step" is the time of one step.
constexpr int kWarmUp = 60;   // the character settles into its hanging pose
constexpr int kTimed = 240;

template <class Scene, class Advance>
void TimeSteps(benchmark::State& state, Advance advance) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        for (int i = 0; i < kWarmUp; ++i) advance(*scene);
        state.ResumeTiming();
        for (int i = 0; i < kTimed; ++i) advance(*scene);
        state.PauseTiming();
        if constexpr (std::is_same_v<Scene, bench::BareScene>) {
            Describe(state, scene->world());
        } else {
            Describe(state, scene->physics().world());
        }
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["step"] =
        benchmark::Counter(kTimed, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PhysicsStep(benchmark::State& state, Layer layer) {
    switch (layer) {
        case Layer::Engine: TimeSteps<bench::EngineScene>(state, [](auto& s) { s.Step(); }); break;
        case Layer::EngineFrame: TimeSteps<bench::EngineScene>(state, [](auto& s) { s.Frame(); }); break;
        case Layer::BareBox2D: TimeSteps<bench::BareScene>(state, [](auto& s) { s.Step(); }); break;
    }
}
// With --benchmark_repetitions the minimum is the figure least disturbed by other work on the machine.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
BENCHMARK_CAPTURE(BM_PhysicsStep, Engine, Layer::Engine)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_PhysicsStep, EngineFrame, Layer::EngineFrame)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_PhysicsStep, BareBox2D, Layer::BareBox2D)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

constexpr int kStressBodies = 500;
constexpr int kStressSteps = 120;

Vec2 StressSpot(int i) { return {-4.5f + float(i % 20) * 0.45f, 2.0f + float(i / 20) * 0.45f}; }

/// 500 boxes and circles dropped into an open box; each iteration is two seconds of their fall.
void BM_PhysicsStress500(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>();
        runtime->AddSystem(std::make_unique<PhysicsWorld>());
        Scene& scene = runtime->scene();
        const Vec2 walls[3][2] = {{{0, -0.5f}, {11, 1}}, {{-5.5f, 6}, {1, 14}}, {{5.5f, 6}, {1, 14}}};
        for (const auto& w : walls) {
            Object* o = scene.CreateObject("Wall");
            o->transform().SetPosition({w[0].x, w[0].y, 0});
            o->AddComponent<BoxCollider2D>()->SetSize(w[1]);
        }
        for (int i = 0; i < kStressBodies; ++i) {
            Object* o = scene.CreateObject("Body");
            o->transform().SetPosition({StressSpot(i).x, StressSpot(i).y, 0});
            o->AddComponent<Rigidbody2D>();
            if (i % 2) {
                o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
            } else {
                o->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
            }
        }
        state.ResumeTiming();
        for (int s = 0; s < kStressSteps; ++s) runtime->Frame(1.0 / 60);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStressSteps);
}
BENCHMARK(BM_PhysicsStress500)->Unit(benchmark::kMillisecond);

/// The same pile in a bare Box2D world, for scale.
void BM_PhysicsStress500Bare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        const Vec2 walls[3][2] = {{{0, -0.5f}, {11, 1}}, {{-5.5f, 6}, {1, 14}}, {{5.5f, 6}, {1, 14}}};
        for (const auto& w : walls) {
            b2BodyDef bd;
            bd.position.Set(w[0].x, w[0].y);
            b2PolygonShape box;
            box.SetAsBox(w[1].x / 2, w[1].y / 2);
            world->CreateBody(&bd)->CreateFixture(&box, 0);
        }
        for (int i = 0; i < kStressBodies; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(StressSpot(i).x, StressSpot(i).y);
            bd.angularDamping = 0.05f;
            b2Body* b = world->CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = 0.2f;
            b2PolygonShape box;
            box.SetAsBox(0.2f, 0.2f);
            b2FixtureDef fd;
            fd.shape = i % 2 ? static_cast<b2Shape*>(&circle) : &box;
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int s = 0; s < kStressSteps; ++s) world->Step(1.0f / 60, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStressSteps);
}
BENCHMARK(BM_PhysicsStress500Bare)->Unit(benchmark::kMillisecond);

/// An arm's edge collider moved to new end points, as the character does for both arms every frame.
void BM_EdgeSetPoints(benchmark::State& state) {
    Runtime runtime;
    runtime.AddSystem(std::make_unique<PhysicsWorld>());
    auto* edge = runtime.scene().CreateObject("Arm")->AddComponent<EdgeCollider2D>();
    edge->SetEdgeRadius(0.1f);
    Vec2 points[2] = {{0, 0}, {1, 1}};
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        points[1] = {std::cos(t), std::sin(t)};
        edge->SetPoints(points);
    }
}
BENCHMARK(BM_EdgeSetPoints);

}  // namespace
