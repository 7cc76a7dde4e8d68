/*
 * Records log lines through a listener and answers queries on them by level or contained text. The
 * listener and the queries take the same mutex, and the queries return copies, so a worker thread
 * may log while the test reads.
 */
#include "tests/support/log_capture.h"

namespace testsupport {

namespace {
// Counts the live captures, so that nested ones silence standard output once and the last to end
// restores it.
int quietCaptures = 0;
}

ScopedLogCapture::ScopedLogCapture() {
    if (quietCaptures++ == 0) engine::Log::SetStdout(false);
    id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message, std::string_view) {
        std::lock_guard lock(mutex_);
        lines_.push_back({engine::Log::Frame(), level, std::string(message)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    // The listener holds a pointer to this object, so it is removed before the members are
    // destroyed.
    engine::Log::RemoveListener(id_);
    if (--quietCaptures == 0) engine::Log::SetStdout(true);
}

std::vector<LoggedLine> ScopedLogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> ScopedLogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const LoggedLine& l : lines_) out.push_back(l.message);
    return out;
}

std::vector<std::string> ScopedLogCapture::Messages(engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const LoggedLine& l : lines_) {
        if (l.level == level) out.push_back(l.message);
    }
    return out;
}

std::vector<std::string> ScopedLogCapture::Containing(std::string_view text) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const LoggedLine& l : lines_) {
        if (l.message.find(text) != std::string::npos) out.push_back(l.message);
    }
    return out;
}

int64_t ScopedLogCapture::FrameOf(std::string_view text) const {
    // FramesOf takes the lock itself; locking here as well would deadlock, as the mutex is not
    // recursive.
    const std::vector<int64_t> frames = FramesOf(text);
    return frames.empty() ? -1 : frames.front();
}

std::vector<int64_t> ScopedLogCapture::FramesOf(std::string_view text) const {
    std::lock_guard lock(mutex_);
    std::vector<int64_t> frames;
    for (const LoggedLine& l : lines_) {
        if (l.message.find(text) != std::string::npos) frames.push_back(l.frame);
    }
    return frames;
}

void ScopedLogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace testsupport
