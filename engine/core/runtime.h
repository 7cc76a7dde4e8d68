// The runtime: owns the scene, the routines and the engine systems, and runs one frame at a time.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {

struct RuntimeDef {
    bool headless = true;
    /// Physics steps one frame may run at most; a longer frame drops the rest of its time.
    int maxPhysicsStepsPerFrame = 3;
};

/// One runtime exists at a time; components reach it through Runtime::Current().
class Runtime {
public:
    explicit Runtime(const RuntimeDef& def = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current() { return *current_; }
    static bool HasCurrent() { return current_ != nullptr; }

    Scene& scene() { return scene_; }
    RoutineScheduler& routines() { return routines_; }
    bool headless() const { return def_.headless; }

    /// Adds a system; systems run in the order they were added, each only in the hooks its class
    /// overrides. Returns it.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        const bool hooks[kHookCount] = {
            !std::is_same_v<decltype(&T::BeginFrame), void (System::*)()>,
            !std::is_same_v<decltype(&T::PhysicsStep), void (System::*)(float)>,
            !std::is_same_v<decltype(&T::AfterUpdate), void (System::*)()>,
            !std::is_same_v<decltype(&T::Render), void (System::*)()>,
            !std::is_same_v<decltype(&T::EndFrame), void (System::*)()>,
        };
        for (int h = 0; h < kHookCount; ++h) {
            if (hooks[h]) hooked_[h].push_back(&ref);
        }
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& [type, sys] : systems_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(sys.get());
        }
        return nullptr;
    }

    /// One frame of `unscaledDt` seconds (headless: exactly 1/60), in this order: input; physics steps
    /// (FixedUpdate, world step, contacts; none at time scale 0); Start and Update; routines, then
    /// tweens; LateUpdate; end-of-frame destruction; rendering. While the app has no focus only input
    /// and the end-of-frame hooks run: game time stands still.
    void Frame(double unscaledDt);

    void SetFocus(bool focused);
    bool hasFocus() const { return focused_; }

private:
    static inline Runtime* current_ = nullptr;

    RuntimeDef def_;
    Scene scene_;
    RoutineScheduler routines_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    enum Hook { kBeginFrame, kPhysicsStep, kAfterUpdate, kRender, kEndFrame, kHookCount };
    /// Per hook, the systems whose class overrides it, in the order they were added.
    std::vector<System*> hooked_[kHookCount];
    double physicsAccumulator_ = 0;
    bool focused_ = true;
};

}  // namespace engine
