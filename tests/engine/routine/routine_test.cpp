/*
 * Runs coroutine routines on a real Runtime stepped at 60 frames per game second and checks the
 * frame in which each wait lets go. The routines push Time::frameCount() into a list when they get
 * past a wait, so a test can compare whole histories instead of polling. Because time moves only
 * through Frame, the expected frame numbers are plain arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class RoutineTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(kFrame);
    }
    Runtime rt;
    Object* owner = rt.scene().CreateObject("owner");
    std::vector<int64_t> marks;  ///< frame numbers at which the routine got past each wait
};

Routine WaitThenMark(float seconds, std::vector<int64_t>* marks) {
    co_await WaitSeconds(seconds);
    marks->push_back(Time::frameCount());
}

TEST_F(RoutineTest, SecondsCountWholeFramesOfGameTime) {
    // Started at frame 0, 1.5 s is 90 frames of 1/60 s, so the mark is 90.
    rt.routines().Start(*owner, WaitThenMark(1.5f, &marks));
    Frames(100);
    EXPECT_EQ(marks, (std::vector<int64_t>{90}));
}

TEST_F(RoutineTest, SecondsStandStillAtTimeScaleZero) {
    rt.routines().Start(*owner, WaitThenMark(0.5f, &marks));
    Frames(10);
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_TRUE(marks.empty());
    Time::SetTimeScale(1);
    Frames(20);
    // 10 frames before the stop and 20 after it make the 0.5 s; the 100 frames at scale zero add
    // only to the frame count: 10 + 100 + 20 = 130.
    EXPECT_EQ(marks, (std::vector<int64_t>{130}));
}

TEST_F(RoutineTest, HidingTheOwnerEndsTheRoutine) {
    const RoutineId id = rt.routines().Start(*owner, WaitThenMark(0.1f, &marks));
    Frames(2);
    owner->SetActive(false);
    Frames(20);
    owner->SetActive(true);
    Frames(20);
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(rt.routines().IsRunning(id));
    Object* hidden = rt.scene().CreateObject("hidden", owner);
    owner->SetActive(false);
    EXPECT_EQ(rt.routines().Start(*hidden, WaitThenMark(0, &marks)), 0u) << "nothing starts on a hidden object";
}

Routine Stepper(std::vector<int64_t>* marks, const bool* flag) {
    co_await NextFrame();
    marks->push_back(Time::frameCount());
    co_await WaitFrames(3);
    marks->push_back(Time::frameCount());
    co_await WaitUntil([flag] { return *flag; });
    marks->push_back(Time::frameCount());
    co_await WaitThenMark(0.05f, marks);  // a nested routine; 3 frames
    marks->push_back(-Time::frameCount());
}

TEST_F(RoutineTest, FramesConditionsAndNestedRoutinesResumeInOrder) {
    bool flag = false;
    Frames(1);  // start at frame 1
    rt.routines().Start(*owner, Stepper(&marks, &flag));
    Frames(9);
    flag = true;
    Frames(10);
    // Started after frame 1: the next frame is 2, three more give 5, the flag set after frame 10
    // is seen in 11, and the nested 0.05 s ends at 14. The outer routine goes on in that same
    // frame, hence -14.
    EXPECT_EQ(marks, (std::vector<int64_t>{2, 5, 11, 14, -14}));
    EXPECT_EQ(rt.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StopEndsWithoutResuming) {
    const RoutineId id = rt.routines().Start(*owner, WaitThenMark(0.1f, &marks));
    Frames(2);
    rt.routines().Stop(id);
    Frames(20);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(rt.routines().activeCount(), 0u);
}

}  // namespace
}  // namespace engine
