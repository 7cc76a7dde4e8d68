#include "ui/gameplay/popup_revive.h"

#include "ads/private_ad_manager.h"
#include "engine/core/runtime.h"
#include "game/game_controller.h"

void PopupRevive::OnOpen(std::function<void(bool)> cb) {
    callback = std::move(cb);
    allowClickClose = false;
    CountDown();
}

void PopupRevive::CountDown() {
    auto& routines = engine::Runtime::Current().routines();
    countdownRoutine_ = routines.Start(object(), OnCountdown());
    timerRoutine_ = routines.Start(object(), Timer());
}

engine::Routine PopupRevive::OnCountdown() {
    const GameController* gc = GameController::Instance.Get();
    co_await engine::WaitSeconds(gc ? gc->GetTimeCanCloseRevive() : 2.5f);
    allowClickClose = true;
}

engine::Routine PopupRevive::Timer() {
    const GameController* gc = GameController::Instance.Get();
    counter = static_cast<int>(gc ? gc->GetTimeShowRevive() : 5.0f);
    for (;;) {
        if (counter <= 0) {
            BasePopup::OnClose(nullptr);
            if (callback) callback(false);
            co_return;
        }
        co_await engine::WaitSeconds(1);
        --counter;
    }
}

void PopupRevive::OnExit() {
    if (!allowClickClose) return;
    BasePopup::OnClose(nullptr);
    if (callback) callback(false);
}

void PopupRevive::OnReviveButtonClick() {
    engine::Handle<PopupRevive> self(this);
    PrivateAdManager::ShowRewarded([self](bool isSuccess) {
        if (PopupRevive* p = self.Get(); p && isSuccess) p->DoRevive();
    });
}

void PopupRevive::DoRevive() {
    auto& routines = engine::Runtime::Current().routines();
    routines.Stop(countdownRoutine_);
    routines.Stop(timerRoutine_);
    BasePopup::OnClose(nullptr);
    if (callback) callback(true);
}
