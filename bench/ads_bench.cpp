// A game frame with the ads running over their stand-ins: gameplay under the mediation banner, and a
// frame while a full-screen ad holds the app's focus (only the ad's countdown and the services step).
#include <benchmark/benchmark.h>

#include "ads/private_ad_manager.h"
#include "bench/alloc_counter.h"
#include "bench/game_scene.h"
#include "services/full_screen_ads.h"

namespace {

/// Level 1 with consent settled, the mediation started, the banner shown and the remote values read.
void BM_GameFrameWithAds(benchmark::State& state) {
    bench::GameScene scene(true);
    scene.Open(1);
    scene.Frames(300);
    const size_t before = bench::AllocationCount();
    for (auto _ : state) scene.Frames(1);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameFrameWithAds)->Unit(benchmark::kMicrosecond);

/// A frame while a rewarded ad is up (its close never tapped, so it stays up).
void BM_FrameUnderAFullScreenAd(benchmark::State& state) {
    bench::GameScene scene(true);
    scene.Open(1);
    scene.Frames(300);
    PrivateAdManager::ShowRewarded([](bool) {});
    scene.Frames(2);
    if (!services::FullScreenAds::Get().IsUp()) state.SkipWithError("no ad came up");
    const size_t before = bench::AllocationCount();
    for (auto _ : state) scene.Frames(1);
    state.counters["allocs/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameUnderAFullScreenAd)->Unit(benchmark::kMicrosecond);

}  // namespace
