/*
 * Steps a Runtime one frame at a time and compares the callbacks its components receive with an
 * exact expected sequence. Most tests attach a Recorder that appends to a local Journal, call
 * rt.Frame, and clear the journal between stages so that each expectation covers one step only.
 * The journal is declared before the Runtime, so it is destroyed after it and the raw pointers
 * held by the components stay valid through teardown. The later tests count LateUpdate calls and
 * switch components on and off in the middle of a pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/engine.h"
#include "engine/routine/routine_scheduler.h"
#include "test_components.h"

namespace engine {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

// Once a component has started, one frame of this length brings it exactly one FixedUpdate in
// these tests.
constexpr double kFrame = 1.0 / 60.0;

/// Adds a component from inside Update, to see when it starts.
class Spawner : public Component {
    ENGINE_COMPONENT(Spawner)
    Journal* journal = nullptr;
    // Makes the spawn happen once. Without it every later Update would add another "late" recorder
    // and fill the journal with extra Awake lines.
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        object().AddComponent<Recorder>(journal, "late");
    }
};

TEST(Lifecycle, CallbacksRunInFrameOrder) {
    Journal j;
    Runtime rt;
    Object* o = rt.scene().CreateObject("o");
    o->AddComponent<Recorder>(&j, "a");
    // Awake and OnEnable run inside AddComponent, before any frame.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();

    rt.Frame(kFrame);
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "a.LateUpdate"}))
        << "FixedUpdate waits until the component has started";
    j.clear();
    rt.Frame(kFrame);
    EXPECT_EQ(j, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;
    Runtime rt;
    Object* o = rt.scene().CreateObject("o");
    o->AddComponent<Spawner>()->journal = &j;
    rt.Frame(kFrame);
    // The spawner's Update ran in this frame, but the new component got only the two callbacks
    // that AddComponent itself makes.
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
    j.clear();
    rt.Frame(kFrame);
    // There is no FixedUpdate here, because Start comes after the physics phase of the same frame.
    EXPECT_EQ(j, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

// The parameters are copied into the coroutine frame, so the pointers survive the suspension. The
// object and the journal they point to must still exist when the routine resumes.
Routine AddAfterAFrame(Object* o, Journal* journal) {
    co_await NextFrame();
    o->AddComponent<Recorder>(journal, "routine");
}

TEST(Lifecycle, ComponentAddedByARoutineStartsAndUpdatesBeforeItsFrameIsDrawn) {
    Journal j;
    Runtime rt;
    Object* o = rt.scene().CreateObject("o");
    rt.routines().Start(*o, AddAfterAFrame(o, &j));
    rt.Frame(kFrame);  // the routine resumes after the Update pass
    // Unlike a component added during Update, this one does not wait for the next frame: Start,
    // Update and LateUpdate all follow at once.
    EXPECT_EQ(j, (Journal{"routine.Awake", "routine.OnEnable", "routine.Start", "routine.Update", "routine.LateUpdate"}))
        << "what a routine builds is complete in the frame it appears";
    j.clear();
    rt.Frame(kFrame);
    EXPECT_EQ(j, (Journal{"routine.FixedUpdate", "routine.Update", "routine.LateUpdate"})) << "started once, updated once a frame";
}

TEST(Lifecycle, InactiveObjectDefersAwakeAndSkipsUpdates) {
    Journal j;
    Runtime rt;
    Object* parent = rt.scene().CreateObject("parent");
    Object* child = rt.scene().CreateObject("child", parent);
    parent->SetActive(false);
    // The child is active itself, but its parent is not, so even Awake is held back.
    child->AddComponent<Recorder>(&j, "c");
    rt.Frame(kFrame);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // Activating the parent delivers the deferred callbacks at once, without a frame in between.
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    j.clear();
    child->SetActive(false);
    // No frame ran while the child was active, so it is disabled without ever having started.
    EXPECT_EQ(j, (Journal{"c.OnDisable"}));
    j.clear();
    rt.Frame(kFrame);
    EXPECT_TRUE(j.empty());
}

TEST(Lifecycle, DisabledComponentStartsWhenEnabled) {
    Journal j;
    Runtime rt;
    Object* o = rt.scene().CreateObject("o");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    // Disabled before its first frame, so Start stays pending. The clear below drops the Awake,
    // OnEnable and OnDisable lines.
    r->SetEnabled(false);
    rt.Frame(kFrame);
    j.clear();
    rt.Frame(kFrame);
    EXPECT_TRUE(j.empty());
    r->SetEnabled(true);
    rt.Frame(kFrame);
    EXPECT_EQ(j, (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(Lifecycle, NoPhysicsStepOrUpdateTimeAtTimeScaleZero) {
    Journal j;
    Runtime rt;
    rt.scene().CreateObject("o")->AddComponent<Recorder>(&j, "a");
    // Uses up Start, so that the next frame shows only the recurring callbacks.
    rt.Frame(kFrame);
    Time::SetTimeScale(0);
    j.clear();
    rt.Frame(kFrame);
    // Update and LateUpdate still run at scale 0. Only FixedUpdate disappears, and the scaled
    // delta is 0 while the unscaled one keeps its 1/60.
    EXPECT_EQ(j, (Journal{"a.Update", "a.LateUpdate"}));
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST(Lifecycle, LongFrameRunsAtMostThreePhysicsSteps) {
    Journal j;
    Runtime rt;
    rt.scene().CreateObject("o")->AddComponent<Recorder>(&j, "a");
    rt.Frame(kFrame);
    j.clear();
    // Two seconds are worth 120 ordinary frames, yet only three physics steps may run.
    rt.Frame(2.0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.FixedUpdate"), 3);
    j.clear();
    rt.Frame(kFrame);
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.FixedUpdate"), 1) << "the stall is not replayed later";
}

TEST(Lifecycle, FocusLossFreezesGameTime) {
    Journal j;
    Runtime rt;
    rt.scene().CreateObject("o")->AddComponent<Recorder>(&j, "a");
    rt.Frame(kFrame);
    const double before = Time::time();
    rt.SetFocus(false);
    j.clear();
    for (int i = 0; i < 10; ++i) rt.Frame(kFrame);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(Time::time(), before);
    // One focused frame plus ten unfocused ones. Frames are still counted although callbacks and
    // game time stand still.
    EXPECT_EQ(Time::frameCount(), 11);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Overrides one phase only; the others fall back to the defaults the scene learns to skip.
class LateOnly : public Component {
    ENGINE_COMPONENT(LateOnly)
    int lateCalls = 0;
    void LateUpdate() override { ++lateCalls; }
};

/// Inherits its only override.
class LateOnlyKind : public LateOnly {
    ENGINE_COMPONENT(LateOnlyKind)
};

TEST(Lifecycle, SkippingUnusedPhasesKeepsTheUsedOnes) {
    Runtime rt;
    auto* c = rt.scene().CreateObject("o")->AddComponent<LateOnly>();
    auto* kind = rt.scene().CreateObject("k")->AddComponent<LateOnlyKind>();
    // The mask must hold LateUpdate and nothing else, although LateOnlyKind declares no override
    // of its own.
    EXPECT_EQ(kind->OverriddenPhases(), Component::kLateUpdatePhase);
    for (int i = 0; i < 5; ++i) rt.Frame(kFrame);
    EXPECT_EQ(c->lateCalls, 5);
    EXPECT_EQ(kind->lateCalls, 5) << "an override inherited from a base class counts";
    auto* copy = rt.scene().Instantiate(c->object())->GetComponent<LateOnly>();
    for (int i = 0; i < 3; ++i) rt.Frame(kFrame);
    // Instantiate runs when the original stands at 5, so the copy starts from 5 and reaches 8
    // after three more frames.
    EXPECT_EQ(copy->lateCalls, 3 + 5) << "a copy keeps its data and gets every LateUpdate";
}

/// Runs `act` from its next Update, once.
class Toggler : public Component {
    ENGINE_COMPONENT(Toggler)
    std::function<void()> act;
    void Update() override {
        // The exchange empties act before the call, so the action cannot run twice, and the local
        // keeps the closure alive while it executes.
        if (auto run = std::exchange(act, nullptr)) run();
    }
};

TEST(Lifecycle, ComponentsEnabledOrDisabledDuringAPassKeepWakeOrder) {
    Journal j;
    Runtime rt;
    // The order of creation matters: first, one, second, two, three is the wake order that the
    // expectations below rely on.
    Object* o = rt.scene().CreateObject("o");
    auto* first = o->AddComponent<Toggler>();
    auto* one = o->AddComponent<Recorder>(&j, "one");
    auto* second = o->AddComponent<Toggler>();
    auto* two = o->AddComponent<Recorder>(&j, "two");
    auto* three = o->AddComponent<Recorder>(&j, "three");
    rt.Frame(kFrame);
    // Both are disabled outside a pass, and the clear removes their OnDisable lines.
    one->SetEnabled(false);
    two->SetEnabled(false);
    j.clear();

    first->act = [&] {
        two->SetEnabled(true);  // after the caller: updated this frame
        three->SetEnabled(false);
    };
    second->act = [&] {
        second->SetEnabled(false);  // leaving the list it is being called from
        one->SetEnabled(true);      // before the caller: waits for the next frame
        first->SetEnabled(false);
    };
    rt.Frame(kFrame);
    // Only "three" is enabled when physics runs. "first" then enables "two", whose turn is still
    // to come, and disables "three" before its turn. "second" enables "one", whose turn in the
    // Update pass is over, but the LateUpdate pass has not begun, so "one" joins it there.
    EXPECT_EQ(j, (Journal{"three.FixedUpdate", "two.OnEnable", "three.OnDisable", "one.OnEnable", "two.Update",
                          "one.LateUpdate", "two.LateUpdate"}));
    j.clear();
    rt.Frame(kFrame);
    // "two" was enabled before "one", yet "one" runs first: the order follows waking, not
    // enabling.
    EXPECT_EQ(j, (Journal{"one.FixedUpdate", "two.FixedUpdate", "one.Update", "two.Update", "one.LateUpdate",
                          "two.LateUpdate"}));
}

}  // namespace
}  // namespace engine
