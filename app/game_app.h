// Runs the game (or the engine sample): the command line decides headless or windowed, script or player.
#pragma once

#include <functional>
#include <string>

#include "app/options.h"

namespace engine {
class Runtime;
}

namespace app {

/// What the scene being run offers the script driver beyond the engine's own commands.
struct SceneHooks {
    /// Fills `json` with the current level's layout; returns an error text, empty on success.
    std::function<std::string(std::string& json)> dumpLevel;
    /// Fills `json` with the screen that is up (view, popups, level cells in view).
    std::function<std::string(std::string& json)> dumpScreen;
};

/// Builds the scene's long-lived objects once the engine systems exist.
using SceneBuilder = std::function<SceneHooks(engine::Runtime&)>;

/// Runs a game session as the options say; `buildScene` replaces the game's main scene (the engine
/// sample), null runs the game. Returns the process exit code.
int RunApp(const Options& options, const SceneBuilder& buildScene = {});

}  // namespace app
