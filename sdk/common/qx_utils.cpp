/*
 * Writes prefixed SDK log lines at the matching engine level and reads the text form of a boolean.
 */
#include "sdk/common/qx_utils.h"

#include <cctype>
#include <string>

namespace QuillorySDK {

void QX_Utils::Log(std::string_view message, engine::LogLevel type) {
    std::string line = kLogPrefix;
    line += message;
    switch (type) {
        case engine::LogLevel::Info: engine::Log::Info(line); break;
        case engine::LogLevel::Warning: engine::Log::Warning(line); break;
        default: engine::Log::Error(line); break;
    }
}

bool QX_Utils::StringToBool(std::string_view input) {
    constexpr std::string_view kTrue = "true";
    // Equal lengths keep kTrue[i] in range below; "TRUE" passes, while "1" and "true " give false.
    if (input.size() != kTrue.size()) return false;
    for (size_t i = 0; i < input.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(input[i])) != kTrue[i]) return false;
    }
    return true;
}

}  // namespace QuillorySDK
