/*
 * Gates the rating prompt and starts its delayed opening. Both triggers end in ShowRatePopup,
 * whose checks must all pass before ShowRoutine waits, opens the popup and stores the time that
 * the next gap is measured from. The popup itself records a five-star answer, which ShowRatePopup
 * reads back through DataManager.
 */
#include "ui/rating/rate_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/data_manager.h"
#include "sdk/remote_config/qx_data.h"
#include "ui/rating/rate_popup.h"
#include "ui/rating/time_utils.h"

void RateController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "ratePopup", ratePopup);
    engine::Field(v, "levelShowRateList", levelShowRateList);
    engine::Field(v, "threshold", threshold);
    engine::Field(v, "packageIdentifier", packageIdentifier);
}

void RateController::Awake() {
    instance = this;
    // Needs `ratePopup` and `packageIdentifier` set by now, since the popup keeps its own copy of
    // the address.
    if (RatePopup* popup = ratePopup.Get()) popup->storeUrl = StoreUrl();
}

std::string RateController::StoreUrl() const { return "market://details?id=" + packageIdentifier; }

void RateController::CheckLevelToShowRatePopup(int32_t currentLevel) {
    engine::Log::Trace(engine::TraceChannel::Analytics,
                       "RateController.CheckLevelToShowRatePopup " + std::to_string(currentLevel));
    if (std::find(levelShowRateList.begin(), levelShowRateList.end(), currentLevel) != levelShowRateList.end()) {
        // False skips only the play-time check: a win on level 15 five minutes after launch may
        // still prompt, but the gap since the last prompt counts.
        ShowRatePopup(false);
    }
}

void RateController::ShowRatePopup(bool needCheckPlaytime) {
    engine::Log::Trace(engine::TraceChannel::Analytics, std::string("RateController.ShowRatePopup ") +
                                                            (needCheckPlaytime ? "true" : "false"));
    if (!QuillorySDK::QX_Data::GetBoolData("rating_popup")) return;
    if (DataManager::GetRateViewStatus()) return;
    if (needCheckPlaytime && engine::Time::realtimeSinceStartup() < threshold) return;
    // In 64 bits: a stored time far in the future (a clock set back) must not wrap around.
    const int64_t gap = int64_t{TimeUtils::CurrentTimeInSecond()} - DataManager::GetLastTimeShowRate();
    // With a threshold of 600, a gap of 599 stops here and 600 goes on; a stored time ahead of the
    // clock gives a negative gap and stops too.
    if (gap < threshold) return;
    engine::Runtime::Current().routines().Start(object(), ShowRoutine());
}

void RateController::ShowRate() {
    if (RatePopup* popup = ratePopup.Get()) popup->OnOpen();
}

engine::Routine RateController::ShowRoutine() {
    co_await engine::WaitSeconds(kOpenDelay);
    if (RatePopup* popup = ratePopup.Get()) popup->OnOpen();
    // Stored after the wait, so the gap runs from the opening and not from the check.
    DataManager::SetLastTimeShowRate(TimeUtils::CurrentTimeInSecond());
    engine::Log::Info("Show rate popup");
}
