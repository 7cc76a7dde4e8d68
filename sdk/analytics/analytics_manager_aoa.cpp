// The app-open check that runs once the remote read of the launch has finished.
#include "sdk/analytics/analytics_manager.h"

namespace QuillorySDK {

void AnalyticsManager::CheckAOARemoteConfig() {
    // The app-open ads decide here; until they exist, the loading screen runs its full time.
}

}  // namespace QuillorySDK
