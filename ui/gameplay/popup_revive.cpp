/*
 * Runs the revive offer as two routines side by side: one unlocks declining after a delay, the
 * other counts down and times out. OnOpen resets the state and starts both. The popup then ends by
 * timeout, by decline or by a successful ad, and each ending closes it first and then reports
 * through the callback.
 */
#include "ui/gameplay/popup_revive.h"

#include <string>

#include "ads/private_ad_manager.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/game_tuning.h"
#include "ui/base_button.h"

void PopupRevive::Fields(engine::FieldVisitor& v) {
    BasePopup::Fields(v);
    engine::Field(v, "timerText", timerText);
    engine::Field(v, "btnNoThanks", btnNoThanks);
    engine::Field(v, "btnRevive", btnRevive);
}

void PopupRevive::Awake() {
    if (BaseButton* b = btnNoThanks.Get()) b->onClick.AddListener([this] { OnExit(); });
    if (BaseButton* b = btnRevive.Get()) b->onClick.AddListener([this] { OnReviveButtonClick(); });
}

void PopupRevive::OnOpen(std::function<void(bool)> cb) {
    if (BaseButton* b = btnNoThanks.Get()) b->object().SetActive(false);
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
    co_await engine::WaitSeconds(CurrentTuning().timeCanCloseRevive);
    allowClickClose = true;
    if (BaseButton* b = btnNoThanks.Get()) b->object().SetActive(true);
}

engine::Routine PopupRevive::Timer() {
    // The cast drops the fraction: 5.9 shows 5 at once, 4 after one second, and times out after
    // five.
    int counter = static_cast<int>(CurrentTuning().timeShowRevive);
    for (;;) {
        if (engine::Text* t = timerText.Get()) t->SetText(std::to_string(counter));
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
    // The ad reports back later, when the popup may be gone, so the lambda holds a handle instead
    // of `this`.
    engine::Handle<PopupRevive> self(this);
    PrivateAdManager::ShowRewarded([self](bool isSuccess) {
        if (PopupRevive* p = self.Get(); p && isSuccess) p->DoRevive();
    });
}

void PopupRevive::DoRevive() {
    auto& routines = engine::Runtime::Current().routines();
    // Both routines end before the popup closes; a Timer left running could reach 0 and report
    // false after the true.
    routines.Stop(countdownRoutine_);
    routines.Stop(timerRoutine_);
    BasePopup::OnClose(nullptr);
    if (callback) callback(true);
}
