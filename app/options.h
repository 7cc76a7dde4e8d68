// The game binary's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool printPrefs = false;
    bool printEvents = false;
    std::string dataDir;       ///< empty: the default data folder
    std::string scriptFile;    ///< empty: no script
    std::string servicesFile;  ///< empty: the shipped service settings
    std::string traceList;
    std::optional<unsigned> seed;
    /// Start on this level, past the loading screen, storing no progress; 0: the normal start.
    int startLevel = 0;
    /// Reload the level being played when its files change (see LevelWatch).
    bool watch = false;
    /// Game seconds after which a headless run stops.
    double maxSeconds = 600;
    /// With the frames trace, frames slower than this (milliseconds) also log where their time went.
    double slowFrameMs = 20;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  ///< set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);

/// The usage text printed after a bad argument.
const char* Usage();

}  // namespace app
