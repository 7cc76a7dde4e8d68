// The revive popup: counts down, offers a rewarded ad to revive, and can be declined after a delay.
#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "ui/base_popup.h"

namespace engine {
class Text;
}
class BaseButton;

class PopupRevive : public BasePopup {
    ENGINE_COMPONENT(PopupRevive)

    /// Shows the countdown number.
    engine::Handle<engine::Text> timerText;
    /// The decline button; hidden until the player may close.
    engine::Handle<BaseButton> btnNoThanks;
    /// Watch a rewarded ad to revive.
    engine::Handle<BaseButton> btnRevive;
    /// The decline button is accepted.
    bool allowClickClose = false;
    /// Gets true when revived, false when declined or timed out.
    std::function<void(bool)> callback;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds the decline and revive buttons.
    void Awake() override;

    /// Hides the decline button, keeps `cb` and starts the countdown (called right after Show).
    void OnOpen(std::function<void(bool)> cb);
    /// The decline button: closes with false once allowed, else nothing.
    void OnExit();
    /// Asks for a rewarded ad; success revives, failure leaves the countdown running.
    void OnReviveButtonClick();
    /// Stops the countdown, closes and reports true.
    void DoRevive();
    /// Starts OnCountdown and Timer on the popup.
    void CountDown();
    /// After `timeCanCloseRevive` seconds the decline button shows and is accepted.
    engine::Routine OnCountdown();
    /// Shows timeShowRevive (truncated) down to 0, one step a second; at 0 closes with false.
    engine::Routine Timer();

private:
    engine::RoutineId countdownRoutine_ = 0;
    engine::RoutineId timerRoutine_ = 0;
};
