// The automation script: one command a line, '#' starts a comment.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp { Wait, WaitLog, Down, Move, Up, Tap, Focus, Screenshot, DumpLevel, DumpScreen, Quit };

struct ScriptCommand {
    ScriptOp op;
    int line = 0;            ///< 1-based line in the file
    std::string source;      ///< the line as written, for error messages
    double seconds = 0;      ///< wait, wait-log timeout, move duration
    float x = 0, y = 0;      ///< down, move: world coordinates
    std::string text;        ///< wait-log text, tap name, screenshot file
    bool focused = true;     ///< focus gained / lost
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  ///< "line N: what is wrong: the line"
};

/// Limits on what a script may be, so a wrong file (a device, a huge log) is refused, not read whole.
inline constexpr size_t kMaxScriptBytes = 1 << 20;
inline constexpr size_t kMaxScriptLineBytes = 4096;

ScriptParse ParseScript(const std::string& text);
/// Reads and parses the script at `path`; an error when it cannot be read (with the system's reason:
/// a directory, a missing file) or passes kMaxScriptBytes.
ScriptParse LoadScript(const std::string& path);

/// Whole frames in `seconds` at 60 frames a second, rounded to the nearest frame.
long long SecondsToFrames(double seconds);

}  // namespace app
