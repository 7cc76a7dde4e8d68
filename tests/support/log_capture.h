// The log lines written while a capture lives, stamped with their frame. The listener is removed by
// the destructor, so a test that stops at a failed assertion never leaves it pointing at a dead local.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testsupport {

struct LoggedLine {
    int64_t frame;
    engine::LogLevel level;
    std::string message;
};

class ScopedLogCapture {
public:
    /// Standard output stays silent while at least one capture lives.
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    std::vector<LoggedLine> lines() const;
    /// Every message, or those of one level, in order.
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(engine::LogLevel level) const;
    std::vector<std::string> Errors() const { return Messages(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Messages(engine::LogLevel::Warning); }
    /// Messages containing `text`, in order.
    std::vector<std::string> Containing(std::string_view text) const;

    /// Frame of the first message containing `text`, or -1.
    int64_t FrameOf(std::string_view text) const;
    /// Frames of every message containing `text`, in order.
    std::vector<int64_t> FramesOf(std::string_view text) const;
    int Count(std::string_view text) const { return static_cast<int>(FramesOf(text).size()); }
    bool Contains(std::string_view text) const { return FrameOf(text) >= 0; }
    /// Forgets what was captured so far.
    void Clear();

private:
    mutable std::mutex mutex_;  // services may log from their worker thread
    std::vector<LoggedLine> lines_;
    int id_ = 0;
};

}  // namespace testsupport
