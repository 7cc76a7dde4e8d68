// The dispatcher: results land on the frame their latency ends, whatever the worker's speed, in
// order, and a window's frame never waits for the worker.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "services/service_dispatcher.h"

namespace {

using services::ServiceDispatcher;
constexpr double kFrame = 1.0 / 60.0;

// Advances the game clock and then pumps, in that order, so a callback run by the pump sees the
// number of the frame just made.
struct Frames {
    engine::Runtime runtime;
    ServiceDispatcher& d;
    explicit Frames(ServiceDispatcher& dispatcher) : d(dispatcher) {}
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Frame(kFrame);
            d.Pump();
        }
    }
};

TEST(ServiceDispatcher, ResultsLandOnTheFrameTheirLatencyEndsWhateverTheWorkersSpeed) {
    // Built with true, the pump waits for work that is due: the frames here run far faster than
    // the 120 ms the slow work sleeps, yet its result must not slip to a later frame.
    ServiceDispatcher d(true);
    Frames f(d);
    std::vector<std::string> seen;
    auto at = [&](const char* what) { seen.push_back(what + std::string("@") + std::to_string(engine::Time::frameCount())); };
    // Slow work (far longer than its latency) and fast work; the slow one still lands on its frame.
    d.Submit<int>(
        0.5, [] { std::this_thread::sleep_for(std::chrono::milliseconds(120)); return 7; },
        [&](int v) { at(v == 7 ? "slow" : "bad"); });
    d.Submit<int>(0.25, [] { return 1; }, [&](int) { at("fast"); });
    d.Post(0.25, [&] { at("timer"); });  // same due time: submission order decides
    d.Post(0, [&] { at("now"); });
    f.Run(40);
    // At 60 frames a second, 0.25 s ends on frame 15 and 0.5 s on frame 30. Zero latency still
    // waits for the first pump, on frame 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"now@1", "fast@15", "timer@15", "slow@30"}));
}

TEST(ServiceDispatcher, ResultQueuedByAResultWaitsForTheNextPumpAndCancelDropsIt) {
    ServiceDispatcher d(true);
    Frames f(d);
    int64_t chainedAt = -1;
    bool dropped = true;
    // The inner post is made during the pump of frame 1, so it is delivered by the pump of frame
    // 2.
    d.Post(0, [&] { d.Post(0, [&] { chainedAt = engine::Time::frameCount(); }); });
    f.Run(3);
    EXPECT_EQ(chainedAt, 2);
    d.Post(0.1, [&] { dropped = false; });
    // The post is due after 6 frames, so the 10 frames that follow would have delivered it had it
    // not been cancelled.
    d.CancelPending();
    f.Run(10);
    EXPECT_TRUE(dropped);
    EXPECT_EQ(d.pendingCount(), 0u);
}

TEST(ServiceDispatcher, AWindowNeverWaitsForTheWorker) {
    ServiceDispatcher d(false);
    Frames f(d);
    std::atomic<bool> release{false};
    bool delivered = false, later = false;
    // The work spins until `release` is set, so its result cannot be ready during the first five
    // frames.
    d.Submit<int>(0, [&] { while (!release) std::this_thread::yield(); return 1; }, [&](int) { delivered = true; });
    d.Post(0, [&] { later = true; });  // keeps its place behind the unfinished result
    const auto start = std::chrono::steady_clock::now();
    f.Run(5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(later);
    release = true;
    // `release` must be set before this wait, or the work would spin forever. One more frame is
    // then needed, because callbacks run from the pump.
    d.Drain();
    f.Run(1);
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(later);
}

TEST(ServiceDispatcher, WorkRunsOffTheMainThreadInOrder) {
    ServiceDispatcher d(true);
    const auto main = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offMain{true};
    for (int i = 0; i < 5; ++i) {
        d.RunOnWorker([&, i] {
            if (std::this_thread::get_id() == main) offMain = false;
            order.push_back(i);
        });
    }
    // `order` has no lock of its own, so it is read only after the worker has finished the five
    // jobs.
    d.Drain();
    EXPECT_TRUE(offMain);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
