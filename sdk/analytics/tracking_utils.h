// Level and ad-count event names sent to the analytics and attribution services.
#pragma once

#include <cstdint>

/// Static. Numbers outside an event's range send nothing.
class TrackingUtils {
public:
    /// The attribution event for a completed level (levels 1 to 20).
    static void PushCompletedLevelAF(int32_t level);
    /// The attribution event for the install's n-th interstitial (counts 1 to 20).
    static void LogAFInterDisplayedTime(int32_t count);
    /// The level-start analytics event (levels up to 100).
    static void PushStartLevelAnalytics(int32_t level);
    /// The level-win analytics event (levels up to 100).
    static void PushWinLevelAnalytics(int32_t level);
};
