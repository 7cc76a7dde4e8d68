// The paid impressions of the second network's ads (the collapsible banner and app-open ads): the
// analytics "ad_impression" event, held back until analytics is ready, and the attribution revenue.
#pragma once

#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "sdk/mediation/ad_links.h"
#include "services/network2_sdk.h"

namespace engine {
class Object;
}

namespace network2 {

/// Fixed names of the second network for analytics and the attribution module.
inline constexpr const char* kAdPlatform = "network2";
inline constexpr const char* kAttributionNetworkType = "NETWORK2";

/// The paid amount in currency units.
double ValueOf(const services::AdValue& adValue);
/// The six "ad_impression" parameters; none when `response` names no ad source.
std::optional<QuillorySDK::AdParameters> ImpressionParameters(const std::string& format,
                                                              const services::ResponseInfo& response,
                                                              const services::AdValue& adValue);
/// Sends the event now when analytics is ready; otherwise `SendLater` on `owner` with a 2 s delay.
void SendImpression(engine::Object& owner, const QuillorySDK::AdParameters& parameters, const std::string& kind);
/// Waits `delay` seconds (scaled); sends when analytics is ready, else starts again with twice the delay.
engine::Routine SendLater(engine::Object& owner, QuillorySDK::AdParameters parameters, std::string kind, float delay);
/// The revenue report to the attribution module, its map holding the parameters' values as text.
void ReportRevenue(const services::ResponseInfo& response, const services::AdValue& adValue, const std::string& format);

}  // namespace network2
