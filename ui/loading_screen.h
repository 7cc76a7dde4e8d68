// The fake loading screen the app opens on: a progress bar that fills over `duration` seconds, then
// the gameplay view on the current level.
#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/ease.h"

namespace engine {
class Object;
class Image;
}  // namespace engine

class LoadingScreen : public engine::Component {
    ENGINE_COMPONENT(LoadingScreen)

    /// The shipped length of the fake loading, seconds.
    static constexpr float kDefaultDuration = 10;

    /// Set once the loading screen has handed over to gameplay; never cleared.
    static inline bool isLoadingComplete = false;

    /// The visible content.
    engine::Handle<engine::Object> container;
    /// The progress bar, an image filled 0..1.
    engine::Handle<engine::Image> slider;
    /// Maps normalised time 0..1 to the bar's fill 0..1.
    engine::Ease animationCurve = engine::Ease::InOutSine;
    /// Seconds of the fake loading. The scene may shorten it (a quick start for tests and scripts); 0
    /// or less shows no loading at all and hands over in the second frame.
    float duration = kDefaultDuration;
    /// The running fake loading, 0 when none.
    engine::RoutineId loadingRoutine = 0;

    void Fields(engine::FieldVisitor& v) override;
    /// Starts LoadingFake and keeps its id.
    void Start() override;

    /// Hands over to gameplay now: marks the loading complete, hides the content, shows gameplay and
    /// asks for the banner half a second later. Safe to repeat.
    void ShowOpenAppGameplay();
    void StopLoadingFake();
    /// Each frame while the elapsed scaled time is at most `duration`: fill = curve(elapsed / duration);
    /// then ShowOpenAppGameplay.
    engine::Routine LoadingFake();
};
