// Runs the game: the command line decides headless or windowed, script or player.
#pragma once

#include "app/options.h"

namespace app {

/// Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
