// Frame phases: each phase's own time, nested ones left out of it, adding up with the rest to the
// frame; only the counting thread counts.
#include "engine/core/frame_phases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// The phases' clock in these tests: it moves only by Elapse, so no figure depends on the machine.
std::chrono::steady_clock::time_point gTestNow{};

// Passed to FramePhases as a plain function, which is why the time it reads is a global.
std::chrono::steady_clock::time_point TestNow() { return gTestNow; }

/// Lets `ms` pass on the test clock, as if the thread were busy that long.
void Elapse(double ms) {
    // Converts fractional milliseconds to whole clock ticks, cutting off anything finer than a
    // tick.
    gTestNow += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

std::vector<FramePhases::Entry> LastFrame() {
    FramePhases::Entry entries[FramePhases::kMaxPhases];
    const int n = FramePhases::Slowest(entries, FramePhases::kMaxPhases);
    return {entries, entries + n};
}

// The result points into the given vector, so callers keep that vector in a local while they use
// it.
const FramePhases::Entry* Find(const std::vector<FramePhases::Entry>& entries, const std::string& name) {
    for (const auto& e : entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

class FramePhasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before counting starts and put back after it stops, so no span is
        // measured between two different clocks.
        FramePhases::UseClock(TestNow);
        FramePhases::Start();
    }
    void TearDown() override {
        // Also runs after a test that has already stopped counting, so a second Stop has to be
        // accepted.
        FramePhases::Stop();
        FramePhases::UseClock(nullptr);
    }
};

TEST_F(FramePhasesTest, ANestedPhaseIsLeftOutOfItsHolderAndAllAddUpToTheFrame) {
    FramePhases::BeginFrame();
    Elapse(1);  // the rest
    {
        // A phase lasts until the end of its block. This one spans 5 ms, of which 3 belong to the
        // two inner ones, leaving 2; with 1 ms outside, the frame comes to 6.
        ENGINE_PHASE("test-outer");
        Elapse(2);
        for (int i = 0; i < 2; ++i) {
            ENGINE_PHASE("test-inner");
            Elapse(1.5);
        }
    }
    FramePhases::EndFrame();

    const auto entries = LastFrame();
    const FramePhases::Entry* outer = Find(entries, "test-outer");
    const FramePhases::Entry* inner = Find(entries, "test-inner");
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->entered, 1);
    EXPECT_EQ(inner->entered, 2);
    EXPECT_NEAR(inner->ms, 3.0, 1e-9);
    EXPECT_NEAR(outer->ms, 2.0, 1e-9) << "the inner time is not the outer's";
    EXPECT_NEAR(FramePhases::restMs(), 1.0, 1e-9);
    EXPECT_NEAR(FramePhases::frameMs(), 6.0, 1e-9) << "the phases and the rest add up to the frame";
    EXPECT_EQ(entries.front().name, std::string("test-inner")) << "slowest first";
}

TEST_F(FramePhasesTest, OnlyTheCountingThreadCountsAndANameKeepsItsSlot) {
    const FramePhases::Id same = FramePhases::Register("test-same");
    // The temporary string has the same text at another address, so names must be compared by
    // content and not by pointer.
    EXPECT_EQ(FramePhases::Register(std::string("test-same").c_str()), same);
    FramePhases::BeginFrame();
    std::thread worker([] {
        ENGINE_PHASE("test-worker");
        Elapse(1);
    });
    // Joined before the clock is used again, as gTestNow has no lock of its own.
    worker.join();
    // Stops in the middle of the frame, so the phase below is entered while nothing is counting.
    FramePhases::Stop();
    {
        ENGINE_PHASE("test-stopped");
        Elapse(1);
    }
    FramePhases::EndFrame();
    const auto entries = LastFrame();
    EXPECT_EQ(Find(entries, "test-worker"), nullptr);
    EXPECT_EQ(Find(entries, "test-stopped"), nullptr);
}

TEST_F(FramePhasesTest, SlowestKeepsOnlyTheSlowestWhenAskedForFewer) {
    FramePhases::BeginFrame();
    {
        ENGINE_PHASE("test-a");
        Elapse(0.5);
    }
    {
        ENGINE_PHASE("test-b");
        Elapse(2);
    }
    {
        ENGINE_PHASE("test-c");
        Elapse(1);
    }
    FramePhases::EndFrame();
    FramePhases::Entry two[2];
    // Three phases ran but only two fit: the 2 ms and 1 ms ones come back in that order, and the
    // 0.5 ms one is dropped although it ran first.
    ASSERT_EQ(FramePhases::Slowest(two, 2), 2);
    EXPECT_EQ(two[0].name, std::string("test-b"));
    EXPECT_EQ(two[1].name, std::string("test-c"));
}

}  // namespace
}  // namespace engine
