/*
 * Builds sequences of tweens, steps the runtime to chosen frames and compares positions, callback
 * order and the number of active tweens with a timeline worked out by hand. At 60 frames per
 * second a time in seconds times 60 gives the frame to look at. The tests cover placement,
 * looping, delay, early completion, lost targets and refused changes.
 */
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using TweenSequence = TweenTest;

// Records "name@frame" lines so a timeline reads as one list.
struct Timeline {
    std::vector<std::string> events;
    // The returned callback holds a pointer to this Timeline, so the Timeline must stay in place
    // until the last tween that uses it has ended. The name is copied into the callback.
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::frameCount())); };
    }
};

TEST_F(TweenSequence, AppendJoinInsertIntervalAndCallbackKeepTheirPlaces) {
    Object* o = Make("o");
    float value = 0;
    Timeline timeline;
    SequenceHandle seq = Tweens().Sequence();
    // Append puts a tween at the current end, Join starts it together with the one appended last,
    // and Insert takes an absolute time. None of these need the calls to be in time order: the
    // callback at 0 is added near the end of the chain.
    seq.Append(Tweens().MoveX(*o, 10, 0.5f).SetEase(Ease::Linear).OnComplete(timeline.Mark("x out")))  // 0 .. 0.5
        .Join(Tweens().MoveY(*o, 5, 0.25f).SetEase(Ease::Linear))                                        // 0 .. 0.25
        .AppendInterval(0.25f)                                                                           // .. 0.75
        .AppendCallback(timeline.Mark("callback"))                                                       // 0.75
        .Append(Tweens().MoveX(*o, 0, 0.5f).SetEase(Ease::Linear).OnComplete(timeline.Mark("x back")))  // .. 1.25
        .Insert(0.1f, Tweens().Value([] { return 0.0f; }, [&](float v) { value = v; }, 1, 0.2f)
                          .SetEase(Ease::Linear).SetDelay(0.1f))                                          // 0.2 .. 0.4
        .InsertCallback(0, timeline.Mark("start"))
        .OnComplete(timeline.Mark("done"));
    // 0.5 + 0.25 + 0.5 s; the joined and inserted tweens end earlier and add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    EXPECT_TRUE(Tweens().IsTweening(*o));  // the sequence takes its first tween's target
    // The tweens inside a sequence are not counted by themselves.
    EXPECT_EQ(Tweens().ActiveCount(), 1u);

    // 0.25 s: x is halfway to 10, and y has just finished its shorter move.
    RunToFrame(15);
    EXPECT_NEAR(X(o), 5, 1e-4f);
    EXPECT_EQ(Y(o), 5);
    RunToFrame(18);  // 0.3 s: the value tween is halfway
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    RunToFrame(30);
    EXPECT_EQ(X(o), 10);
    EXPECT_EQ(value, 1);
    RunToFrame(44);
    EXPECT_EQ(X(o), 10);  // the interval
    RunToFrame(60);
    EXPECT_NEAR(X(o), 5, 1e-4f);  // the second move read its start, 10, at 0.75 s
    RunToFrame(74);
    // The callback at time 0 fires in the first step, frame 1, and the one at 0.75 s in frame 45.
    // The move back ends in frame 75, so it is not listed yet.
    EXPECT_EQ(timeline.events, (std::vector<std::string>{"start@1", "x out@30", "callback@45"}));
    RunToFrame(80);
    EXPECT_EQ(X(o), 0);
    EXPECT_EQ(timeline.events,
              (std::vector<std::string>{"start@1", "x out@30", "callback@45", "x back@75", "done@75"}));
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// The moving saw blade's pattern: wait, go, wait, come back, forever from the start, paused by id.
// A restart puts every tween back to its start, also those that begin later in the timeline.
TEST_F(TweenSequence, RestartLoopsReplayTheTimelineAndPauseById) {
    Object* o = Make("o");
    Object* jumper = Make("jumper");
    // One loop is 0.25 s of waiting and 0.25 s of moving, 30 frames in all, and the second ends at
    // frame 60.
    Tweens().Sequence().AppendInterval(0.25f).Append(Tweens().MoveX(*jumper, 10, 0.25f)).SetLoops(2);
    int loops = 0;
    Tweens().Sequence()
        .AppendInterval(0.25f)
        .Append(Tweens().MoveX(*o, 10, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .Append(Tweens().MoveX(*o, 0, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetId("moving2")
        .OnStepComplete([&] { ++loops; });
    // One loop is 1.5 s, or 90 frames. Frame 105 is 15 frames into the second loop, where the
    // first interval ends and x is still 0; frame 120 is halfway through the move out.
    const std::pair<int, float> frameX[] = {{15, 0},  {30, 5},  {45, 10}, {60, 10}, {75, 5},
                                            {90, 0},  {105, 0}, {120, 5}, {135, 10}, {180, 0}};
    for (const auto& [frame, x] : frameX) {
        RunToFrame(frame);
        EXPECT_NEAR(X(o), x, 1e-4f) << "frame " << frame;
        if (frame == 30) {
            EXPECT_EQ(X(jumper), 0);  // back at the start of its second loop
        } else if (frame == 60) {
            EXPECT_EQ(X(jumper), 10);
        }
    }
    // The loop boundaries passed so far are frames 90 and 180.
    EXPECT_EQ(loops, 2);

    RunToFrame(210);  // halfway through the first move
    EXPECT_EQ(Tweens().Pause("moving2"), 1);
    RunToFrame(300);
    EXPECT_NEAR(X(o), 5, 1e-4f);
    Tweens().Resume("moving2");
    // The 90 paused frames do not count, so 15 more frames finish the half of the move that was
    // left at frame 210.
    RunToFrame(315);
    EXPECT_NEAR(X(o), 10, 1e-4f);
}

TEST_F(TweenSequence, YoyoLoopsPlayTheTimelineBackwards) {
    Object* o = Make("o");
    Tweens().Sequence()
        .Append(Tweens().MoveX(*o, 10, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens().MoveY(*o, 10, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The timeline is 60 frames long, and the second loop undoes the moves in reverse order: y
    // goes back during frames 60 to 90, then x during 90 to 120.
    const std::tuple<int, float, float> frameXY[] = {
        {30, 10, 0}, {60, 10, 10}, {75, 10, 5}, {90, 10, 0}, {105, 5, 0}, {120, 0, 0}};
    for (const auto& [frame, x, y] : frameXY) {
        RunToFrame(frame);
        EXPECT_NEAR(X(o), x, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(Y(o), y, 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenSequence, DelayedSequenceReadsItsStartsWhenItsTweensBegin) {
    Object* o = Make("o");
    Tweens().Sequence().Append(Tweens().MoveX(*o, 10, 0.5f).SetEase(Ease::Linear)).SetDelay(0.5f);
    RunToFrame(20);
    // Frame 20 falls within the 0.5 s delay. The move reads x = 4 when it begins at frame 30, so
    // halfway, at frame 45, it is at 4 + 6 / 2 = 7.
    o->transform().SetPosition({4, 0, 0});
    RunToFrame(45);
    EXPECT_NEAR(X(o), 7, 1e-4f);
    RunToFrame(60);
    EXPECT_EQ(X(o), 10);
}

TEST_F(TweenSequence, KillWithCompleteRunsTheRestOfTheTimelineAtOnce) {
    Object* o = Make("o");
    Timeline timeline;
    Tweens().Sequence()
        .Append(Tweens().MoveX(*o, 10, 0.5f))
        .AppendCallback(timeline.Mark("middle"))
        .Append(Tweens().MoveY(*o, 10, 0.5f).OnComplete(timeline.Mark("y")))
        .SetId(3)
        .OnComplete(timeline.Mark("done"));
    RunToFrame(10);
    // Completing by id plays what is left in timeline order within the call, which is why each
    // event carries frame 10.
    EXPECT_EQ(Tweens().Kill(3, true), 1);
    EXPECT_EQ(o->transform().position(), Vec3(10, 10, 0));
    EXPECT_EQ(timeline.events, (std::vector<std::string>{"middle@10", "y@10", "done@10"}));
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenSequence, LosingItsTargetKillsTheSequenceButAnotherTweensTargetOnlyStopsThatTween) {
    Object* first = Make("first");
    Object* second = Make("second");
    Object* lone = Make("lone");
    int completed = 0;
    Tweens().Sequence()
        .Append(Tweens().MoveX(*first, 10, 0.5f))
        .Join(Tweens().MoveX(*second, 10, 0.5f))
        .OnComplete([&] { ++completed; });
    Tweens().Sequence()
        .Append(Tweens().MoveX(*lone, 10, 0.5f))
        .OnComplete([&] { ++completed; });
    RunToFrame(10);
    // The first sequence has `first` as its target, so losing `second` ends only the joined tween
    // and the sequence still completes. `lone` is the target of the other sequence, which goes
    // away without calling OnComplete.
    runtime.scene().DestroyImmediate(second);
    runtime.scene().Destroy(lone);  // at the end of frame 10
    RunToFrame(11);
    EXPECT_EQ(Tweens().ActiveCount(), 1u);
    RunToFrame(30);
    EXPECT_EQ(X(first), 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenSequence, RefusesTweensThatCannotJoinAndChangesOnceStarted) {
    Object* o = Make("o");
    TweenHandle running = Tweens().MoveX(*o, 10, 0.5f);
    SequenceHandle seq = Tweens().Sequence().Append(Tweens().MoveY(*o, 10, 0.5f));
    // One frame is enough to start both the sequence and the separate tween.
    RunToFrame(1);
    seq.Append(Tweens().Scale(*o, {2, 2, 2}, 0.5f));  // the sequence has started
    Tweens().Sequence().Append(running);              // runs by itself already
    // One warning for each refused call. The duration stays 0.5 s, and the refused tween goes on
    // playing by itself.
    EXPECT_EQ(warnings().size(), 2u);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    EXPECT_TRUE(running.IsPlaying());
}

}  // namespace
}  // namespace engine
