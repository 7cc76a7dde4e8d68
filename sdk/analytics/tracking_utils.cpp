/*
 * Builds event names from level and ad-count numbers and passes them to SDKManager, the
 * attribution ones through PushAFEvent and the analytics ones through AddTrackingEvent.
 */
#include "sdk/analytics/tracking_utils.h"

#include <string>

#include "sdk/analytics/sdk_manager.h"

namespace {

/// The level in decimal, with leading zeros to at least three characters.
std::string ThreeDigits(int32_t level) {
    const std::string text = std::to_string(level);
    // Level 7 gives "007" and 42 gives "042", while 100 already has three characters and stays as
    // it is. The equal width makes the names sort by level as text.
    return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

}  // namespace

void TrackingUtils::PushCompletedLevelAF(int32_t level) {
    if (level < 1 || level > 20) return;
    QuillorySDK::SDKManager::PushAFEvent("completed_level_" + std::to_string(level));
}

void TrackingUtils::LogAFInterDisplayedTime(int32_t count) {
    if (count < 1 || count > 20) return;
    QuillorySDK::SDKManager::PushAFEvent("af_inters_displayed_" + std::to_string(count) + "_times");
}

void TrackingUtils::PushStartLevelAnalytics(int32_t level) {
    if (level > 100) return;
    QuillorySDK::SDKManager::AddTrackingEvent("start_level_" + ThreeDigits(level));
}

void TrackingUtils::PushWinLevelAnalytics(int32_t level) {
    if (level > 100) return;
    QuillorySDK::SDKManager::AddTrackingEvent("win_level_" + ThreeDigits(level));
}
