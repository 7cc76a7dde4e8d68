#include "ui/loading_screen.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/game_manager.h"
#include "ui/view_controller.h"

void LoadingScreen::Fields(engine::FieldVisitor& v) { engine::Field(v, "container", container); }

void LoadingScreen::Start() { loadingRoutine = engine::Runtime::Current().routines().Start(object(), LoadingFake()); }

engine::Routine LoadingScreen::LoadingFake() {
    float elapsedTime = 0;
    while (elapsedTime <= duration) {
        fillAmount = elapsedTime / duration;
        elapsedTime += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    ShowOpenAppGameplay();
}

void LoadingScreen::StopLoadingFake() { engine::Runtime::Current().routines().Stop(loadingRoutine); }

void LoadingScreen::ShowOpenAppGameplay() {
    isLoadingComplete = true;
    if (engine::Object* c = container.Get()) c->SetActive(false);
    ViewController* vc = GameManager::Instance()->GetViewController();
    if (!vc) return;
    vc->ShowGamePlay();
    vc->ShowBanner();
}
