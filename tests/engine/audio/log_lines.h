// The log messages of one level written while it lives, for the audio tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace engine::test {

class LogLines {
public:
    explicit LogLines(LogLevel level) : level_(level) {}
    std::vector<std::string> lines() const { return capture_.Messages(level_); }

private:
    LogLevel level_;
    testsupport::ScopedLogCapture capture_;
};

}  // namespace engine::test
