// Plays a parsed script against the running game, one frame at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "app/script/script_host.h"

namespace app {

/// Exit codes of the game binary.
enum ExitCode : int { kExitOk = 0, kExitFailure = 1, kExitBadInput = 2, kExitWaitLogTimeout = 3 };

class ScriptDriver {
public:
    ScriptDriver(std::vector<ScriptCommand> commands, ScriptHost& host);
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;
    ~ScriptDriver();

    /// Runs commands until one needs a frame to pass. Returns nothing when the caller should run
    /// a frame, or the exit code when the script is over.
    std::optional<int> BeforeFrame();

private:
    void Execute(const ScriptCommand& cmd);
    bool TakeMatch(const std::string& text);
    void Fail(const ScriptCommand& cmd, const std::string& why, int code);

    std::vector<ScriptCommand> commands_;
    ScriptHost& host_;
    size_t next_ = 0;
    int listener_ = 0;
    std::vector<std::string> unmatched_;  ///< log messages since the last wait-log match

    long long framesToRun_ = 0;
    const ScriptCommand* waitLog_ = nullptr;
    long long waitLogFramesLeft_ = 0;
    const ScriptCommand* move_ = nullptr;
    long long moveFrame_ = 0, moveFrames_ = 0;
    engine::Vec2 moveFrom_{}, pointer_{};
    std::optional<int> exit_;
};

}  // namespace app
