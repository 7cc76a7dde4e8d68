// The fake loading screen the app opens on: a ten-second progress bar, then gameplay.
#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"

namespace engine {
class Object;
}

class LoadingScreen : public engine::Component {
    ENGINE_COMPONENT(LoadingScreen)

    /// Set once the loading screen has handed over to gameplay; never cleared.
    static inline bool isLoadingComplete = false;
    /// Seconds of the fake loading.
    static constexpr float duration = 10;

    /// The visible content.
    engine::Handle<engine::Object> container;
    /// The bar's fill, 0..1 (drawn by the screens layer).
    float fillAmount = 0;
    engine::RoutineId loadingRoutine = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    /// Hands over to gameplay now.
    void ShowOpenAppGameplay();
    void StopLoadingFake();
    engine::Routine LoadingFake();
};
