// Collects the log messages written while it lives, for the audio tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine::test {

class LogLines {
public:
    explicit LogLines(LogLevel level) {
        id_ = Log::AddListener([this, level](LogLevel l, std::string_view message, std::string_view) {
            if (l == level) lines.emplace_back(message);
        });
    }
    ~LogLines() { Log::RemoveListener(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace engine::test
