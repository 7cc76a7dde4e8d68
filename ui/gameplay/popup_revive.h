// The revive popup: counts down, offers a rewarded ad to revive, and can be declined after a delay.
#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "ui/base_popup.h"

class PopupRevive : public BasePopup {
    ENGINE_COMPONENT(PopupRevive)

    /// The decline button is accepted.
    bool allowClickClose = false;
    /// Gets true when revived, false when declined or timed out.
    std::function<void(bool)> callback;
    /// The number the countdown shows.
    int counter = 0;

    /// Keeps `cb` and starts the countdown (called right after Show).
    void OnOpen(std::function<void(bool)> cb);
    /// The decline button: closes with false once allowed.
    void OnExit();
    /// Asks for a rewarded ad; success revives.
    void OnReviveButtonClick();
    /// Stops the countdown, closes and reports true.
    void DoRevive();
    void CountDown();
    engine::Routine OnCountdown();
    engine::Routine Timer();

private:
    engine::RoutineId countdownRoutine_ = 0;
    engine::RoutineId timerRoutine_ = 0;
};
