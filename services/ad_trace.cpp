/*
 * Builds and writes one ads trace line, returning before any string work when the channel is off.
 */
#include "services/ad_trace.h"

#include <string>

#include "engine/core/log.h"

namespace services {

void TraceAd(std::string_view network, std::string_view unit, std::string_view what, std::string_view detail) {
    if (!engine::Log::IsTracing(engine::TraceChannel::Ads)) return;
    std::string line = "ads ";
    line.append(network).append(" ").append(unit).append(" ").append(what);
    // Skipped when empty, so the line gets no trailing space.
    if (!detail.empty()) line.append(" ").append(detail);
    engine::Log::Trace(engine::TraceChannel::Ads, line);
}

}  // namespace services
