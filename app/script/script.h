// The automation script: one command a line, '#' starts a comment.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp { Wait, WaitLog, Down, Move, Up, Tap, Focus, Screenshot, DumpLevel, Quit };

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

ScriptParse ParseScript(const std::string& text);
ScriptParse LoadScript(const std::string& path);

/// Whole frames in `seconds` at 60 frames a second, rounded to the nearest frame.
long long SecondsToFrames(double seconds);

}  // namespace app
