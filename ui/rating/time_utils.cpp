/*
 * Supplies the current time either from the device clock or from a reference time carried forward
 * by the app's running time. A positive `timeStamp` selects the reference, and then the local and
 * UTC calls return the same value.
 */
#include "ui/rating/time_utils.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/platform/services.h"

namespace {

// With a reference of 1000 taken at running time 20, a running time of 50 gives 1030.
double FromReference() {
    return TimeUtils::epoch + TimeUtils::timeStamp +
           (engine::Time::realtimeSinceStartup() - static_cast<double>(TimeUtils::timeGetTimeStamp));
}

int32_t WholeSeconds(double dateTime) {
    const double span = std::trunc(dateTime - TimeUtils::epoch);
    // A clock far off (or not a number) must not make the conversion undefined.
    if (!(span > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (span >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(span);
}

}  // namespace

double TimeUtils::CurrentTime() { return timeStamp <= 0 ? engine::Platform::LocalUnixTime() : FromReference(); }

double TimeUtils::CurrentUtcTime() { return timeStamp <= 0 ? engine::Platform::UnixTime() : FromReference(); }

int32_t TimeUtils::CurrentTimeInSecond() { return WholeSeconds(CurrentTime()); }

int32_t TimeUtils::CurrentUtcTimeInSecond() { return WholeSeconds(CurrentUtcTime()); }

void TimeUtils::Reset() {
    timeStamp = 0;
    timeGetTimeStamp = 0;
}
