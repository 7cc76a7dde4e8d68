/*
 * Tests single tweens through the manager: when they start and end, how loops behave at their
 * boundaries, which property each kind writes, and how ids, targets and handles pause or kill
 * them. Most tests create tweens at frame 0 and step to a frame where the value is known, often
 * also to the frame just before the end to show that it does not come early. Later tests change
 * the set of tweens from inside callbacks and destroy targets while their tweens run.
 */
#include "engine/tween/tween_manager.h"

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, MoveEndsOnItsExactValueInTheExactFrame) {
    Object* linear = Make("linear", {1, 2, 3});
    Object* byDefault = Make("default", {1, 2, 3});
    int completed = 0;
    Tweens().Move(*linear, {4, -5, 6}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Tweens().Move(*byDefault, {4, -5, 6}, 0.5f);

    RunToFrame(15);
    // Frame 15 of 30 is half time: 1 + 3 * 0.5 = 2.5.
    EXPECT_NEAR(X(linear), 2.5f, 1e-4f);
    EXPECT_NEAR(X(byDefault), 1 + 3 * 0.75f, 1e-4f);  // OutQuad at half time
    RunToFrame(29);
    EXPECT_NE(linear->transform().position(), Vec3(4, -5, 6));
    EXPECT_EQ(completed, 0);
    RunToFrame(30);
    // Compared exactly, not within a tolerance: the last step has to leave the end value itself,
    // with no rounding left over from interpolation.
    EXPECT_EQ(linear->transform().position(), Vec3(4, -5, 6));
    EXPECT_EQ(byDefault->transform().position(), Vec3(4, -5, 6));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens().IsTweening(*linear));
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
    // Steps on past the end to show that OnComplete is not called again.
    RunToFrame(40);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, DelayedTweenReadsItsStartWhenTheDelayIsOver) {
    Object* o = Make("o");
    // The delay takes 12 frames and the move 30, so the end is frame 42.
    Tweens().MoveX(*o, 20, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f);
    RunToFrame(6);
    o->transform().SetPosition({10, 7, 0});  // moved by someone else while the tween waits
    RunToFrame(11);
    EXPECT_EQ(X(o), 10);
    RunToFrame(27);  // 0.25 s after the start in frame 12
    // Frame 27 is 15 frames into the move, halfway from the 10 read at its start to 20.
    EXPECT_NEAR(X(o), 15, 1e-4f);
    EXPECT_EQ(Y(o), 7);  // MoveX leaves y alone
    RunToFrame(41);
    EXPECT_NE(X(o), 20);
    RunToFrame(42);
    EXPECT_EQ(X(o), 20);
}

// Starts a tween and a routine wait of the same length in its first frame.
struct TweenAndWaitStarter : Component {
    ENGINE_COMPONENT(TweenAndWaitStarter)
    int64_t tweenEnd = 0, waitEnd = 0;
    void Start() override {
        // The callback uses the component, which therefore has to outlive the tween.
        Tweens().MoveX(object(), 1, 0.5f).OnComplete([this] { tweenEnd = Time::frameCount(); });
        Runtime::Current().routines().Start(object(), Wait());
    }
    Routine Wait() {
        co_await WaitSeconds(0.5f);
        waitEnd = Time::frameCount();
    }
};

// A tween created in a frame first advances in the next one, as a routine's wait does, so both end
// together.
TEST_F(TweenTiming, CreatedDuringAFrameEndsWithARoutineWaitOfTheSameLength) {
    // Start runs in frame 1, so both the tween and the wait count their 30 frames from there and
    // end in frame 31.
    auto* s = Make("o")->AddComponent<TweenAndWaitStarter>();
    RunToFrame(40);
    EXPECT_EQ(s->tweenEnd, 31);
    EXPECT_EQ(s->waitEnd, 31);
}

TEST_F(TweenTiming, ZeroDurationEndsAtTheFirstStep) {
    Object* o = Make("o");
    int completed = 0;
    // A loop without length would never get past its boundary, so even an endless loop count
    // completes once and is finished.
    Tweens().MoveX(*o, 3, 0).SetLoops(-1).OnComplete([&] { ++completed; });
    RunToFrame(1);
    EXPECT_EQ(X(o), 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// Written without the fixture because each case needs a runtime of its own whose frame count
// starts at zero.
TEST(TweenLoops, RestartYoyoAndIncrementAtTheirBoundaries) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<std::pair<int, float>> frameX;  // x at the end of that frame
        int completeFrame;                          // 0: never within the checked frames
        int stepCompletes;                          // by the last checked frame
    };
    // A loop is 30 frames. At a boundary Restart already shows the start of the next loop, 0 at
    // frame 30, but after the last one it stays at 10. Frame 89 is 29 frames into the third loop,
    // 10 * 29 / 30. Incremental starts each loop where the last ended, so frame 45 is 10 + 5 = 15.
    const Case cases[] = {
        {LoopType::Restart, 3, {{15, 5}, {30, 0}, {45, 5}, {89, 10 * 29 / 30.0f}, {90, 10}}, 90, 3},
        {LoopType::Yoyo, 2, {{15, 5}, {30, 10}, {45, 5}, {60, 0}}, 60, 2},
        {LoopType::Incremental, -1, {{30, 10}, {45, 15}, {60, 20}, {75, 25}}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Runtime runtime;  // each case from frame 0
        runtime.AddSystem(std::make_unique<TweenManager>());
        Object* o = runtime.scene().CreateObject("o");
        int completedAt = 0, steps = 0;
        Tweens().MoveX(*o, 10, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; }).OnComplete([&] { completedAt = static_cast<int>(Time::frameCount()); });
        // The frames of a case must be in rising order, as the runtime only steps forward.
        for (const auto& [frame, x] : c.frameX) {
            while (Time::frameCount() < frame) runtime.Frame(1.0 / 60.0);
            EXPECT_NEAR(o->transform().position().x, x, 1e-4f) << "frame " << frame;
        }
        EXPECT_EQ(completedAt, c.completeFrame);
        // The endless case is checked up to frame 75 and has passed the boundaries at 30 and 60,
        // so it counts two.
        EXPECT_EQ(steps, c.stepCompletes);
    }
}

TEST_F(TweenTiming, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneStandsStill) {
    Object* scaled = Make("scaled");
    Object* unscaled = Make("unscaled");
    Tweens().MoveX(*scaled, 10, 0.5f);
    Tweens().MoveX(*unscaled, 10, 0.5f).SetUpdate(true);
    // Set before the first frame, so the scaled tween has made no progress when the scale changes
    // again.
    Time::SetTimeScale(0);
    RunToFrame(30);
    EXPECT_EQ(X(scaled), 0);
    EXPECT_EQ(X(unscaled), 10);
    EXPECT_TRUE(Tweens().IsTweening(*scaled));
    Time::SetTimeScale(0.5f);
    RunToFrame(89);
    EXPECT_NE(X(scaled), 10);
    // At half speed 0.5 s of game time takes 60 frames, counted from frame 30.
    RunToFrame(90);
    EXPECT_EQ(X(scaled), 10);
}

using TweenKinds = TweenTest;

TEST_F(TweenKinds, EachKindWritesItsOwnProperty) {
    // The parent's offset makes local and world positions differ, so a tween that wrote the wrong
    // one would show.
    Object* parent = Make("parent", {100, 0, 0});
    Object* local = runtime.scene().CreateObject("local", parent);
    Object* scaled = Make("scaled");
    Object* shortest = Make("shortest");
    Object* full = Make("full");
    ColorProbe* faded = Make("faded")->AddComponent<ColorProbe>();
    ColorProbe* tinted = Make("tinted")->AddComponent<ColorProbe>();
    float value = 2;

    Tweens().MoveLocal(*local, {1, 2, 0}, 0.5f);
    // Two tweens on one object run side by side, since they write different properties.
    Tweens().MoveY(*scaled, 4, 0.5f);
    Tweens().Scale(*scaled, {2, 3, 1}, 0.5f);
    // Without a mode the rotation takes the short way round: from 0 to 270 degrees it turns by -90
    // and ends at -90. Full turns through the whole 270.
    Tweens().Rotate(*shortest, 270, 0.5f);
    Tweens().Rotate(*full, 270, 0.5f, RotateMode::Full).SetEase(Ease::Linear);
    // Fade changes alpha alone; the probe keeps its red, green and blue.
    Tweens().Fade(*faded, 0, 0.5f);
    Tweens().Tint(*tinted, Color{1, 0, 0, 0.5f}, 0.5f);
    Tweens().Value([&] { return value; }, [&](float v) { value = v; }, 8, 0.5f).SetEase(Ease::Linear);
    value = 4;  // the getter is read when the tween starts, in frame 1

    RunToFrame(15);
    EXPECT_NEAR(full->transform().rotation(), 135, 1e-3f);
    // Halfway from 4, not from the 2 that was there when the tween was created: 4 + 4 / 2 = 6.
    EXPECT_NEAR(value, 6, 1e-4f);
    RunToFrame(30);
    EXPECT_EQ(local->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(local->transform().position(), Vec3(101, 2, 0));
    EXPECT_EQ(scaled->transform().position(), Vec3(0, 4, 0));
    EXPECT_EQ(scaled->transform().localScale(), Vec3(2, 3, 1));
    EXPECT_EQ(shortest->transform().rotation(), -90);
    EXPECT_EQ(full->transform().rotation(), 270);
    EXPECT_EQ(faded->color, Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(tinted->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(warnings().empty());
}

using TweenControl = TweenTest;

TEST_F(TweenControl, PauseAndResumeById) {
    Object* a = Make("a");
    Object* b = Make("b");
    Object* c = Make("c");
    Object* d = Make("d");
    Tweens().MoveX(*a, 10, 0.5f).SetId("moving");
    Tweens().MoveY(*b, 10, 0.5f).SetId("moving");
    Tweens().MoveX(*c, 10, 0.5f).SetId(7);
    Tweens().MoveX(*d, 10, 0.5f).SetId("7");
    RunToFrame(10);
    const float aAt10 = X(a);

    EXPECT_EQ(Tweens().Pause("moving"), 2);
    // The result counts the tweens whose state changed, not those that carry the id.
    EXPECT_EQ(Tweens().Pause("moving"), 0);  // already paused
    EXPECT_EQ(Tweens().Pause(7), 1);
    EXPECT_TRUE(Tweens().IsTweening(*a));
    // With true as second argument, paused tweens are not counted.
    EXPECT_FALSE(Tweens().IsTweening(*a, true));
    EXPECT_TRUE(Tweens().IsTweening(*d, true));  // int 7 is not string "7"
    RunToFrame(20);
    EXPECT_EQ(X(a), aAt10);
    // `c` had the same distance, duration and ease as `a` and was paused in the same frame, so it
    // stands at the same x.
    EXPECT_EQ(X(c), aAt10);

    // An id set from a literal is found again through a std::string with the same text.
    EXPECT_EQ(Tweens().Resume(std::string("moving")), 2);
    RunToFrame(39);
    EXPECT_NE(X(a), 10);
    RunToFrame(40);  // ten frames late
    EXPECT_EQ(X(a), 10);
    EXPECT_EQ(Y(b), 10);
    EXPECT_EQ(X(c), aAt10);
    EXPECT_EQ(X(d), 10);
}

TEST_F(TweenControl, TogglePauseFlipsEveryTweenOnTheTarget) {
    Object* o = Make("o");
    Tweens().MoveX(*o, 10, 0.5f);
    Tweens().Scale(*o, {2, 2, 2}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // Both tweens are paused before their first frame, so the ten frames that follow leave x at 0
    // and the move ends at frame 10 + 30 = 40.
    EXPECT_EQ(Tweens().TogglePause(*o), 2);
    EXPECT_FALSE(Tweens().IsTweening(*o, true));
    RunToFrame(10);
    EXPECT_EQ(X(o), 0);
    Tweens().TogglePause(*o);
    EXPECT_TRUE(Tweens().IsTweening(*o, true));
    RunToFrame(40);
    EXPECT_EQ(X(o), 10);
}

TEST_F(TweenControl, KillByTargetStopsOnlyThatTargetAndCompleteJumpsToTheEnd) {
    Object* a = Make("a");
    Object* b = Make("b");
    Object* c = Make("c");
    int completedA = 0, completedB = 0, completedC = 0;
    Tweens().MoveX(*a, 10, 1).OnComplete([&] { ++completedA; });
    Tweens().Scale(*a, {3, 3, 3}, 1);
    // The delay of 1 s lasts until frame 60, so at frame 40 this tween has not written anything
    // yet.
    Tweens().MoveX(*b, 10, 0.5f).SetDelay(1).OnComplete([&] { ++completedB; });
    Tweens().MoveX(*c, 10, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completedC;
    });
    RunToFrame(40);  // c is in its second loop, on the way back
    const float aAt40 = X(a);

    // Without the second argument the tweens stop where they are, and OnComplete is not called.
    EXPECT_EQ(Tweens().Kill(*a), 2);
    EXPECT_FALSE(Tweens().IsTweening(*a));
    EXPECT_EQ(Tweens().Kill(*b, true), 1);  // still in its delay: starts and ends at once
    EXPECT_EQ(X(b), 10);
    EXPECT_EQ(Tweens().Kill(*c, true), 1);  // endless: ends its current loop, back at the start
    EXPECT_EQ(X(c), 0);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
    // Goes past frame 60, where the tweens on `a` would have ended, to show that neither the move
    // nor the callback comes later.
    RunToFrame(80);
    EXPECT_EQ(X(a), aAt40);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(completedB, 1);
    EXPECT_EQ(completedC, 1);
}

TEST_F(TweenControl, HandleControlsOnlyItsOwnTweenAndGoesStaleWhenItEnds) {
    Object* o = Make("o");
    TweenHandle first = Tweens().MoveX(*o, 10, 0.5f);
    RunToFrame(30);
    EXPECT_FALSE(first.IsActive());
    const size_t slots = Tweens().slotCount();

    TweenHandle second = Tweens().MoveY(*o, 10, 0.5f);  // reuses the freed slot
    EXPECT_EQ(Tweens().slotCount(), slots);
    // The old handle points at a slot that now belongs to `second`, so calls through it must do
    // nothing; otherwise they would stop a tween they never created.
    first.Kill();
    first.Pause();
    EXPECT_TRUE(second.IsPlaying());
    second.Pause();
    RunToFrame(40);
    EXPECT_EQ(Y(o), 0);
    second.Resume();
    second.Kill(true);
    EXPECT_EQ(Y(o), 10);
    // A handle converts to false once its tween has ended.
    EXPECT_FALSE(second);
}

TEST_F(TweenControl, CallbacksMayCreateAndKillTweensWhileTweensAdvance) {
    std::vector<Object*> objects;
    for (int i = 0; i < 40; ++i) objects.push_back(Make("o"));
    int chained = 0;
    // Created first and long enough, 60 frames, to be still running when the others complete at
    // frame 15.
    TweenHandle victim = Tweens().MoveX(*objects[0], 5, 1.0f);
    for (int i = 1; i < 40; ++i) {
        Object* o = objects[i];
        // The object pointer is captured by value, because the loop variable is gone by the time
        // the callback runs. The counters and `victim` are captured by reference and live until
        // the end of the test.
        Tweens().MoveX(*o, 1, 0.25f).OnComplete([&, o] {
            // New slots while the pool is being walked; the new tweens wait for the next frame.
            Tweens().MoveY(*o, 1, 0.25f).OnComplete([&] { ++chained; });
            // Runs in 39 callbacks; after the first one the handle is stale and the call has no
            // effect.
            victim.Kill();
        });
    }
    TweenHandle selfKiller = Tweens().MoveY(*objects[0], 5, 1.0f);
    // The callback holds its own copy of the handle and ends the tween from within that tween's
    // update.
    selfKiller.OnUpdate([selfKiller] { selfKiller.Kill(); });
    RunToFrame(15);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(selfKiller.IsActive());
    // The 39 chained moves, and nothing else: the 39 that created them have completed, and the
    // other two were killed.
    EXPECT_EQ(Tweens().ActiveCount(), 39u);
    // The chained moves were created in frame 15 and first advance in 16, so their 15 frames end
    // in frame 30, not 29.
    RunToFrame(29);
    EXPECT_EQ(chained, 0);
    RunToFrame(30);
    EXPECT_EQ(chained, 39);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

using TweenTargets = TweenTest;

TEST_F(TweenTargets, DestroyedTargetStopsItsTweensSilently) {
    Object* atEndOfFrame = Make("a");
    Object* inCallback = Make("b");
    ColorProbe* probe = Make("c")->AddComponent<ColorProbe>();
    int completed = 0;
    Tweens().MoveX(*atEndOfFrame, 10, 0.5f).OnComplete([&] { ++completed; });
    Tweens().Fade(*probe, 0, 0.5f).OnComplete([&] { ++completed; });
    float value = 0;
    // A value tween works through two functions and names no object; SetTarget ties it to one, so
    // it ends with that object.
    Tweens().Value([] { return 0.0f; }, [&](float v) { value = v; }, 1, 0.5f).SetTarget(*atEndOfFrame).OnComplete([&] {
        ++completed;
    });
    Tweens().Scale(*inCallback, {2, 2, 2}, 0.5f).OnComplete([&] { ++completed; });
    // Destroys the object in the middle of the tween walk, from the update of one of its own two
    // tweens. Both have to end without completing.
    Tweens().MoveX(*inCallback, 10, 0.5f).OnComplete([&] { ++completed; }).OnUpdate([&] {
        if (Time::frameCount() == 10) runtime.scene().DestroyImmediate(inCallback);
    });
    RunToFrame(9);
    runtime.scene().Destroy(atEndOfFrame);
    runtime.scene().Destroy(&probe->object());
    RunToFrame(10);
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
    // Read after the object is gone, then compared at frame 40, ten frames after the tween would
    // have ended.
    const float valueAt10 = value;
    RunToFrame(40);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(value, valueAt10);
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
}  // namespace engine
