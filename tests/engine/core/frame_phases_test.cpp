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

/// Keeps the thread busy for at least `ms` of wall-clock time.
void Spin(double ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    while (std::chrono::steady_clock::now() < until) {
    }
}

std::vector<FramePhases::Entry> LastFrame() {
    FramePhases::Entry entries[FramePhases::kMaxPhases];
    const int n = FramePhases::Slowest(entries, FramePhases::kMaxPhases);
    return {entries, entries + n};
}

const FramePhases::Entry* Find(const std::vector<FramePhases::Entry>& entries, const std::string& name) {
    for (const auto& e : entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

class FramePhasesTest : public ::testing::Test {
protected:
    void SetUp() override { FramePhases::Start(); }
    void TearDown() override { FramePhases::Stop(); }
};

TEST_F(FramePhasesTest, ANestedPhaseIsLeftOutOfItsHolderAndAllAddUpToTheFrame) {
    FramePhases::BeginFrame();
    Spin(1);  // the rest
    {
        ENGINE_PHASE("test-outer");
        Spin(2);
        for (int i = 0; i < 2; ++i) {
            ENGINE_PHASE("test-inner");
            Spin(1.5);
        }
    }
    FramePhases::EndFrame();

    const auto entries = LastFrame();
    const FramePhases::Entry* outer = Find(entries, "test-outer");
    const FramePhases::Entry* inner = Find(entries, "test-inner");
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->entered, 1);
    EXPECT_EQ(inner->entered, 2);
    EXPECT_GE(inner->ms, 3.0);
    EXPECT_GE(outer->ms, 2.0);
    EXPECT_GE(FramePhases::restMs(), 1.0);
    double sum = FramePhases::restMs();
    for (const auto& e : entries) sum += e.ms;
    EXPECT_NEAR(sum, FramePhases::frameMs(), 1e-3);
    EXPECT_LT(outer->ms, FramePhases::frameMs() - inner->ms - 1.0) << "the inner time is not the outer's";
    EXPECT_EQ(entries.front().name, std::string("test-inner")) << "slowest first";
}

TEST_F(FramePhasesTest, OnlyTheCountingThreadCountsAndANameKeepsItsSlot) {
    const FramePhases::Id same = FramePhases::Register("test-same");
    EXPECT_EQ(FramePhases::Register(std::string("test-same").c_str()), same);
    FramePhases::BeginFrame();
    std::thread worker([] {
        ENGINE_PHASE("test-worker");
        Spin(1);
    });
    worker.join();
    FramePhases::Stop();
    {
        ENGINE_PHASE("test-stopped");
        Spin(1);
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
        Spin(0.5);
    }
    {
        ENGINE_PHASE("test-b");
        Spin(2);
    }
    {
        ENGINE_PHASE("test-c");
        Spin(1);
    }
    FramePhases::EndFrame();
    FramePhases::Entry two[2];
    ASSERT_EQ(FramePhases::Slowest(two, 2), 2);
    EXPECT_EQ(two[0].name, std::string("test-b"));
    EXPECT_EQ(two[1].name, std::string("test-c"));
}

}  // namespace
}  // namespace engine
