#include "ui/rating/rate_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

void RateController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "levelShowRateList", levelShowRateList);
    engine::Field(v, "threshold", threshold);
}

void RateController::Awake() { instance = this; }

void RateController::CheckLevelToShowRatePopup(int32_t currentLevel) {
    engine::Log::Trace(engine::TraceChannel::Analytics,
                       "RateController.CheckLevelToShowRatePopup " + std::to_string(currentLevel));
    if (std::find(levelShowRateList.begin(), levelShowRateList.end(), currentLevel) != levelShowRateList.end()) {
        ShowRatePopup(false);
    }
}

void RateController::ShowRatePopup(bool needCheckPlaytime) {
    engine::Log::Trace(engine::TraceChannel::Analytics, std::string("RateController.ShowRatePopup ") +
                                                            (needCheckPlaytime ? "true" : "false"));
}
