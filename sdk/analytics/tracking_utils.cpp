#include "sdk/analytics/tracking_utils.h"

#include <string>

#include "engine/core/log.h"

namespace {

void Note(const char* call, int32_t value) {
    engine::Log::Trace(engine::TraceChannel::Analytics,
                       std::string("TrackingUtils.") + call + " " + std::to_string(value));
}

}  // namespace

void TrackingUtils::PushCompletedLevelAF(int32_t level) { Note("PushCompletedLevelAF", level); }
void TrackingUtils::LogAFInterDisplayedTime(int32_t count) { Note("LogAFInterDisplayedTime", count); }
void TrackingUtils::PushStartLevelAnalytics(int32_t level) { Note("PushStartLevelAnalytics", level); }
void TrackingUtils::PushWinLevelAnalytics(int32_t level) { Note("PushWinLevelAnalytics", level); }
