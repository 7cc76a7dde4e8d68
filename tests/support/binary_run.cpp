/*
 * Runs the game binary for tests in two ways. The calls that run to the end share one helper,
 * which hands a shell command to popen and collects output and exit status. The live form forks
 * and executes the binary without a shell, keeping its process id and the read end of a pipe, so
 * that a test can read up to a line and then kill it.
 */
#include "tests/support/binary_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

RunResult RunCommand(const char* prefix, const std::string& args) {
    // The arguments are not quoted, so the shell splits and expands them.
    const std::string cmd = std::string(prefix) + HANDHOLD_BINARY + " " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

RunResult RunGame(const std::string& args) { return RunCommand("", args); }

bool CanRunUnprivileged() {
    return geteuid() != 0 || std::system((std::string(kAsNobody) + "true >/dev/null 2>&1").c_str()) == 0;
}

RunResult RunGameUnprivileged(const std::string& args) { return RunCommand(geteuid() == 0 ? kAsNobody : "", args); }

LiveGame::LiveGame(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> argv{HANDHOLD_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> raw;
        for (std::string& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only when execv fails; _exit ends the child without running the exit handlers
        // copied from the test process.
        _exit(127);
    }
    // With this copy of the write end open, read would never report the end of the output.
    close(fds[1]);
    fd_ = fds[0];
}

LiveGame::~LiveGame() {
    if (pid_ > 0) Kill();
    if (fd_ >= 0) close(fd_);
}

// Only whole lines are matched. Bytes after the matching line stay in `pending_` for the next
// call.
bool LiveGame::ReadUntil(const std::string& text) {
    char buf[4096];
    while (true) {
        for (size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
            const std::string line = pending_.substr(0, nl + 1);
            pending_.erase(0, nl + 1);
            output_ += line;
            if (line.find(text) != std::string::npos) return true;
        }
        const ssize_t n = fd_ >= 0 ? read(fd_, buf, sizeof buf) : 0;
        if (n <= 0) return false;
        pending_.append(buf, static_cast<size_t>(n));
    }
}

int LiveGame::Kill() {
    if (pid_ <= 0) return 0;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Makes a second call, such as the destructor's, do nothing instead of signalling a process id
    // that may have been reused.
    pid_ = -1;
    return status;
}

}  // namespace testsupport
