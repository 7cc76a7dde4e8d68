/*
 * Turns a paid event of the second network into an analytics event and a revenue report. Callers
 * first build the parameters and stop if there are none, then call SendImpression and
 * ReportRevenue. Only the analytics event waits for analytics to be ready; the revenue is reported
 * at once.
 */
#include "ads/network2_impression.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "sdk/common/qx_utils.h"

using QuillorySDK::AdLinks;
using QuillorySDK::AdParameters;
using QuillorySDK::QX_Utils;

namespace network2 {

// Amounts arrive in millionths of a currency unit: 1,250,000 becomes 1.25.
double ValueOf(const services::AdValue& adValue) { return static_cast<double>(adValue.valueMicros) / 1000000.0; }

std::optional<AdParameters> ImpressionParameters(const std::string& format, const services::ResponseInfo& response,
                                                 const services::AdValue& adValue) {
    // Without a source name the impression can't be attributed, and the empty result tells callers
    // to skip both reports.
    if (response.adSourceName.empty()) return std::nullopt;
    return AdParameters{{"ad_platform", std::string(kAdPlatform)},
                        {"ad_source", response.adSourceName},
                        {"ad_unit_name", response.adSourceId},
                        {"ad_format", format},
                        {"value", ValueOf(adValue)},
                        {"currency", adValue.currencyCode}};
}

void SendImpression(engine::Object& owner, const AdParameters& parameters, const std::string& kind) {
    if (AdLinks::AnalyticsIsReady()) {
        QX_Utils::Log("Analytics is ready, sending the " + kind + " impression");
        AdLinks::LogAnalyticsEvent("ad_impression", parameters);
        return;
    }
    engine::Runtime::Current().routines().Start(owner, SendLater(owner, parameters, kind, 2));
}

// The parameters and kind are taken by value because the coroutine outlives the call that started
// it; `owner` stays a reference and has to be alive when the wait ends.
engine::Routine SendLater(engine::Object& owner, AdParameters parameters, std::string kind, float delay) {
    QX_Utils::Log("Analytics is not ready, the " + kind + " impression is sent again in " +
                  std::to_string(static_cast<int>(delay)) + " s");
    co_await engine::WaitSeconds(delay);
    if (AdLinks::AnalyticsIsReady()) {
        QX_Utils::Log("Analytics is ready, sending the " + kind + " impression");
        AdLinks::LogAnalyticsEvent("ad_impression", parameters);
    } else {
        // Each retry is a new routine with twice the wait: starting from 2 s, the checks come
        // about 2, 6 and 14 s after the first attempt. There is no upper limit on the tries.
        engine::Runtime::Current().routines().Start(owner, SendLater(owner, std::move(parameters), kind, delay * 2));
    }
}

void ReportRevenue(const services::ResponseInfo& response, const services::AdValue& adValue,
                   const std::string& format) {
    const double value = ValueOf(adValue);
    // The amount is passed twice, as a number and as text in the map; to_string writes six
    // decimals, so 1.25 becomes "1.250000".
    AdLinks::LogAdRevenue(response.adSourceName, kAttributionNetworkType, value, adValue.currencyCode,
                          {{"ad_platform", kAdPlatform},
                           {"ad_source", response.adSourceName},
                           {"ad_unit_name", response.adSourceId},
                           {"ad_format", format},
                           {"value", std::to_string(value)},
                           {"currency", adValue.currencyCode}});
}

}  // namespace network2
