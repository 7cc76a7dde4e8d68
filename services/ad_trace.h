// The ads trace: one line per call into an ad stand-in and per event it raises, naming the ad unit.
#pragma once

#include <string_view>

namespace services {

/// "ads <network> <unit> <what>[ <detail>]" on the ads trace channel, e.g.
/// "ads mediation DefaultInterstitial load".
void TraceAd(std::string_view network, std::string_view unit, std::string_view what, std::string_view detail = {});

}  // namespace services
