// Costs on the main thread of the outside services' stand-ins: the per-frame pump, sending an event
// (its store write runs on the worker), and a whole game frame with the services running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <string>

#include "engine/core/engine.h"
#include "game_scene.h"
#include "sdk/analytics/sdk_manager.h"
#include "services/services.h"

namespace {

/// The pump of a frame in which nothing is due, with `range(0)` results waiting.
void BM_ServicePumpNothingDue(benchmark::State& state) {
    engine::Log::SetStdout(false);
    engine::Runtime rt;
    services::ServiceDispatcher d(false);
    for (int i = 0; i < state.range(0); ++i) d.Post(1000, [] {});
    for (auto _ : state) d.Pump();
    engine::Log::SetStdout(true);
}
BENCHMARK(BM_ServicePumpNothingDue)->Arg(0)->Arg(16);

/// One analytics event with parameters, stored in a file: the main thread's part only.
void BM_AnalyticsEventSent(benchmark::State& state) {
    engine::Log::SetStdout(false);
    engine::Runtime rt;
    const auto dir = std::filesystem::temp_directory_path() / ("handhold_bench_events_" + std::to_string(::getpid()));
    {
        services::ServicesDef def;
        def.dataDir = dir.string();
        services::Services s(def);
        const std::vector<services::AnalyticsParameter> params = {{"ad_platform", std::string("house")},
                                                                  {"value", 0.002}};
        for (auto _ : state) s.analytics().LogEvent("ad_impression", params);
    }  // the worker finishes the writes here, after the timed loop
    std::filesystem::remove_all(dir);
    engine::Log::SetStdout(true);
}
// Bounded, so the worker's queue of writes stays a realistic size.
BENCHMARK(BM_AnalyticsEventSent)->Iterations(20000);

/// A gameplay frame of level 1 once the services have started, with an attribution event every frame.
void BM_GameFrameWithServices(benchmark::State& state) {
    bench::GameScene scene;
    scene.Open(1);
    scene.Frames(240);  // analytics ready, remote values fetched and copied
    for (auto _ : state) {
        QuillorySDK::SDKManager::PushAFEvent("af_bench");
        scene.Frames(1);
    }
}
BENCHMARK(BM_GameFrameWithServices);

}  // namespace
