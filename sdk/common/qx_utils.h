// The SDK's log and small conversions.
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace QuillorySDK {

class QX_Utils {
public:
    /// Every SDK log line starts with this.
    static constexpr const char* kLogPrefix = "====> Quillory SDK: ";

    /// Writes the prefix and `message`: a warning as a warning, info as an ordinary line, any other
    /// level as an error.
    static void Log(std::string_view message, engine::LogLevel type = engine::LogLevel::Info);
    /// True exactly when `input` is 1.
    static bool IntToBool(int input) { return input == 1; }
    static int BoolToInt(bool input) { return input ? 1 : 0; }
    /// True exactly when the lower-cased text is "true".
    static bool StringToBool(std::string_view input);
};

}  // namespace QuillorySDK
