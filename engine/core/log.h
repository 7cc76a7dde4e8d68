// The engine log: one line per message, "<frame> <seconds> <I|W|E> <message>", flushed at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Extra info channels switched on by `--trace`.
enum class TraceChannel : uint32_t { Audio = 1, Ads = 2, Analytics = 4, Prefs = 8, Frames = 16 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message, std::string_view line)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// An info line written only while `channel` is traced.
    static void Trace(TraceChannel channel, std::string_view message);
    static bool IsTracing(TraceChannel channel);

    /// Parses "audio,ads,analytics,prefs,frames"; false on an unknown name.
    static bool EnableTrace(std::string_view list);
    static void DisableAllTraces();

    /// Headless: seconds are frame / 60. Windowed: real seconds since start.
    static void SetHeadlessClock(bool headless);
    /// Set by the runtime at the start of every frame.
    static void SetFrame(int64_t frame);
    static int64_t Frame();

    /// Standard output is the default target; tests and the script driver listen here too.
    /// Returns an id for RemoveListener.
    static int AddListener(Sink sink);
    static void RemoveListener(int id);
    static void SetStdout(bool enabled);

    /// Formats a line exactly as it is written.
    static std::string FormatLine(LogLevel level, std::string_view message);
};

}  // namespace engine
