// The app-open check that runs once the remote read of the launch has finished.
#include "sdk/analytics/analytics_manager.h"
#include "sdk/mediation/ad_links.h"

namespace QuillorySDK {

void AnalyticsManager::CheckAOARemoteConfig() {
    // The decision is the game's app-open ads' own; the mediation start runs it too.
    AdLinks::CheckAOARemoteConfig();
}

}  // namespace QuillorySDK
