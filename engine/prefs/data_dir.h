// Where the game keeps its saved data on this machine.
#pragma once

#include <string>

namespace engine {

/// `$XDG_DATA_HOME/handhold` when XDG_DATA_HOME is set and non-empty, else `$HOME/.local/share/handhold`
/// (the home folder comes from the user database when HOME is empty). The folder may not exist yet.
std::string DefaultDataDir();

}  // namespace engine
