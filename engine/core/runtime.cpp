/*
 * Builds and tears down the current runtime and advances the whole engine by one frame at a time.
 * Frame first updates the shared Time state, then calls the scene phases, the routines and the
 * per-hook system lists in a fixed order, so each stage sees what the earlier ones left. Losing
 * focus zeroes the frame's delta and skips everything between the begin-frame and end-frame hooks.
 */
#include "engine/core/runtime.h"

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

Runtime::Runtime(const RuntimeDef& def) : def_(def) {
    current_ = this;
    Time::Reset();
    Log::SetHeadlessClock(def.headless);
    Log::SetFrame(0);
}

Runtime::~Runtime() {
    // Routines may hold handles into the scene; end them first, then the scene, then the systems.
    routines_.Clear();
    scene_.Clear();
    // These lists hold raw pointers into systems_, so they are emptied before their owners go.
    for (auto& list : hooked_) list.clear();
    systems_.clear();
    // A runtime built later may have taken the slot; its pointer must stay.
    if (current_ == this) current_ = nullptr;
}

void Runtime::SetFocus(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    scene_.BroadcastFocus(focused);
}

void Runtime::Frame(double unscaledDt) {
    Time::State& t = Time::Mutable();
    ++t.frameCount;
    Log::SetFrame(t.frameCount);
    const double dt = focused_ ? unscaledDt : 0.0;
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.deltaTime = static_cast<float>(dt * t.timeScale);
    t.unscaledTime += dt;
    t.time += dt * t.timeScale;
    // Uses the unmasked delta, so realtime keeps running while the other clocks stand still
    // without focus.
    t.realtime += unscaledDt;

    {
        ENGINE_PHASE("input");
        for (System* sys : hooked_[kBeginFrame]) sys->BeginFrame();
    }

    if (focused_) {
        const float step = Time::fixedDeltaTime();
        // With a step of 0.02 and 0.05 s of scaled time, two steps run and about 0.01 stays for
        // the next frame.
        physicsAccumulator_ += dt * t.timeScale;
        int steps = 0;
        // The epsilon makes a headless frame at time scale 1 exactly one step.
        while (physicsAccumulator_ + 1e-9 >= step && steps < def_.maxPhysicsStepsPerFrame) {
            {
                ENGINE_PHASE("fixed-update");
                scene_.RunFixedUpdate();
            }
            {
                ENGINE_PHASE("physics");
                for (System* sys : hooked_[kPhysicsStep]) sys->PhysicsStep(step);
            }
            physicsAccumulator_ -= step;
            ++steps;
        }
        // Coming back from a long stall must not replay the lost time as a burst of steps.
        if (steps == def_.maxPhysicsStepsPerFrame && physicsAccumulator_ > step) physicsAccumulator_ = 0;
        // The epsilon can admit a step slightly early, which leaves a tiny negative remainder.
        if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

        {
            ENGINE_PHASE("update");
            scene_.RunStartAndUpdate();
        }
        {
            ENGINE_PHASE("routines");
            routines_.Tick();
        }
        {
            ENGINE_PHASE("after-update");
            for (System* sys : hooked_[kAfterUpdate]) sys->AfterUpdate();
        }
        {
            ENGINE_PHASE("late-update");
            scene_.RunLateStarts();
            scene_.RunLateUpdate();
        }
        {
            ENGINE_PHASE("destroy");
            scene_.FlushDestroyed();
        }
        ENGINE_PHASE("render");
        for (System* sys : hooked_[kRender]) sys->Render();
    }
    ENGINE_PHASE("end-frame");
    for (System* sys : hooked_[kEndFrame]) sys->EndFrame();
}

}  // namespace engine
