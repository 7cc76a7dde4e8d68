/*
 * Fills a progress bar on a timer and then opens gameplay; the bar measures elapsed time, not work
 * done. Start launches LoadingFake as a routine, which advances the bar once a frame and ends in
 * ShowOpenAppGameplay. StopLoadingFake ends the routine without handing over.
 */
#include "ui/loading_screen.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/game_manager.h"
#include "ui/view_controller.h"

void LoadingScreen::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "container", container);
    engine::Field(v, "slider", slider);
    engine::Field(v, "animationCurve", animationCurve);
    engine::Field(v, "duration", duration);
}

void LoadingScreen::Start() { loadingRoutine = engine::Runtime::Current().routines().Start(object(), LoadingFake()); }

engine::Routine LoadingScreen::LoadingFake() {
    if (duration <= 0) {
        // Nothing to show: hand over in the next frame, once every object of the scene has started.
        if (engine::Object* c = container.Get()) c->SetActive(false);
        co_await engine::NextFrame();
        // Cleared before the handover, so the id no longer names a routine that is about to
        // finish.
        loadingRoutine = 0;
        ShowOpenAppGameplay();
        co_return;
    }
    float elapsedTime = 0;
    while (elapsedTime <= duration) {
        const float t = duration > 0 ? elapsedTime / duration : 1.0f;
        if (engine::Image* bar = slider.Get()) bar->SetFillAmount(engine::EvaluateEase(animationCurve, t));
        // Time is added after the bar is set, so it starts at 0 and may stop short of full: with
        // duration 1 and frames of 0.3 seconds, the last t is 0.9.
        elapsedTime += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    loadingRoutine = 0;
    ShowOpenAppGameplay();
}

void LoadingScreen::StopLoadingFake() {
    engine::Runtime::Current().routines().Stop(loadingRoutine);
    loadingRoutine = 0;
}

void LoadingScreen::ShowOpenAppGameplay() {
    isLoadingComplete = true;
    if (engine::Object* c = container.Get()) c->SetActive(false);
    ViewController* vc = GameManager::Instance()->GetViewController();
    if (!vc) return;
    vc->ShowGamePlay();
    vc->ShowBanner();
}
