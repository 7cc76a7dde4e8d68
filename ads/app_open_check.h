// The app-open decision at launch, run by whichever finishes last of the mediation start and this
// launch's remote read: end the loading screen at once, or start the second network and load an ad.
#pragma once

/// Does nothing until both have finished; then decides once.
void CheckAOARemoteConfig();
