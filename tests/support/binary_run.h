// Runs the real game binary from a test: to completion with its output collected, or live, reading
// its standard output line by line as it comes so the test can act (kill it) at an exact line.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testsupport {

struct RunResult {
    int code = -1;  ///< exit status, or -1 when the process did not exit normally
    std::string out;  ///< standard output and standard error, interleaved
};

/// Runs the game binary with `args` (read by the shell) to the end.
RunResult RunGame(const std::string& args);

/// As RunGame, but under root as the unprivileged user `nobody` (file modes bind it, as they bind a
/// player), so that read-only and unreadable files behave as they do on a phone. False from
/// CanRunUnprivileged when that is not possible here.
RunResult RunGameUnprivileged(const std::string& args);
bool CanRunUnprivileged();

/// The game binary running in the background, its standard output in a pipe.
class LiveGame {
public:
    explicit LiveGame(const std::vector<std::string>& args);
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    /// Reads lines until one contains `text` (true) or the output ends (false). Every line read is
    /// kept in output().
    bool ReadUntil(const std::string& text);
    /// Sends SIGKILL now and reaps the process; returns its wait status.
    int Kill();
    const std::string& output() const { return output_; }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_, output_;
};

}  // namespace testsupport
