// The clock the rating prompt counts its gaps with: whole seconds since 1970 from the device clock.
#pragma once

#include <cstdint>

/// A date-time here is seconds since `epoch` (1970-01-01 00:00:00) as a plain calendar count, with
/// the fraction. Static; main thread only.
class TimeUtils {
public:
    /// The origin of every count, seconds since 1970 (so 0).
    static constexpr double epoch = 0;
    /// A reference time, seconds since `epoch`; when > 0 it replaces the device clock.
    static inline int32_t timeStamp = 0;
    /// The app's real running time (seconds) at which `timeStamp` was taken.
    static inline float timeGetTimeStamp = 0;

    /// The local wall-clock date-time (or the reference time carried forward by the running time).
    static double CurrentTime();
    /// The same with the device's UTC date-time.
    static double CurrentUtcTime();
    /// CurrentTime() in whole seconds since `epoch`, truncated; only differences of two counts mean
    /// anything (the local time is counted as if it were UTC). Saturates at the 32-bit range.
    static int32_t CurrentTimeInSecond();
    /// The true count of seconds since 1970 in UTC, truncated and saturated like CurrentTimeInSecond.
    static int32_t CurrentUtcTimeInSecond();

    /// Back to the device clock (tests).
    static void Reset();
};
