/*
 * Turns a message into one line, writes it to standard output and then passes it to the listeners.
 * The level methods and Trace go through Write, which formats with FormatInto, the same code
 * FormatLine uses, so both give the same text. Clock mode, frame number, trace mask and listeners
 * share one state built on first use.
 */
#include "engine/core/log.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
    bool headless = true;
    bool toStdout = true;
    int64_t frame = 0;
    uint32_t traces = 0;
    int nextListener = 1;
    std::vector<std::pair<int, std::shared_ptr<const Log::Sink>>> listeners;
    // Taken when State() first runs, so windowed seconds count from the first use of the log.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    /// The line and the listeners of the outermost message being written, kept so that their storage
    /// is reused: logging allocates nothing once warm. A message logged from inside a listener uses
    /// its own.
    int writing = 0;
    std::string line;
    std::vector<std::shared_ptr<const Log::Sink>> snapshot;
};

LogState& State() {
    static LogState state;
    return state;
}

char LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return 'I';
        case LogLevel::Warning: return 'W';
        case LogLevel::Error: return 'E';
    }
    return '?';
}

void FormatInto(std::string& line, LogLevel level, std::string_view message) {
    const LogState& s = State();
    double seconds;
    if (s.headless) {
        // Time follows the frame number alone, so headless runs repeat exactly: frame 90 reads
        // 1.500.
        seconds = static_cast<double>(s.frame) / 60.0;
    } else {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
    }
    char head[64];
    const int n = std::snprintf(head, sizeof head, "%lld %.3f %c ", static_cast<long long>(s.frame), seconds,
                                LevelLetter(level));
    // The longest possible head, a 20-character frame number with seconds to match, is 47
    // characters, so n is what was really written and not a truncated length.
    line.assign(head, static_cast<size_t>(n));
    line.append(message);
}

void Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // The count is above zero only while sinks run. A message logged by a sink therefore gets its
    // own line, and the outer line stays intact for the sinks still to be called.
    const bool outermost = s.writing == 0;
    std::string nestedLine;
    std::string& line = outermost ? s.line : nestedLine;
    FormatInto(line, level, message);
    if (s.toStdout) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (s.listeners.empty()) return;
    // A listener may add or remove listeners, or log; call the ones there were when this began.
    std::vector<std::shared_ptr<const Log::Sink>> nestedSnapshot;
    std::vector<std::shared_ptr<const Log::Sink>>& snapshot = outermost ? s.snapshot : nestedSnapshot;
    // Copying the shared pointers keeps a sink alive through its own call even if it removes
    // itself.
    for (const auto& [id, sink] : s.listeners) snapshot.push_back(sink);
    struct Depth {
        int& n;
        explicit Depth(int& d) : n(++d) {}
        ~Depth() { --n; }
    } depth(s.writing);
    for (const auto& sink : snapshot) (*sink)(level, message, line);
    // Clearing keeps the capacity for the next message and lets go of sinks removed meanwhile.
    snapshot.clear();
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Trace(TraceChannel channel, std::string_view message) {
    if (IsTracing(channel)) Write(LogLevel::Info, message);
}

// The text reaches Trace ready-made, so a caller with a costly message can test this first.
bool Log::IsTracing(TraceChannel channel) { return (State().traces & static_cast<uint32_t>(channel)) != 0; }

// Bits gather in a local mask, so an unknown name leaves the traces as they were. Success adds to
// the channels already on. Empty parts are skipped: "audio,,ads" gives 1 | 2 = 3.
bool Log::EnableTrace(std::string_view list) {
    uint32_t mask = 0;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (name == "audio") mask |= static_cast<uint32_t>(TraceChannel::Audio);
        else if (name == "ads") mask |= static_cast<uint32_t>(TraceChannel::Ads);
        else if (name == "analytics") mask |= static_cast<uint32_t>(TraceChannel::Analytics);
        else if (name == "prefs") mask |= static_cast<uint32_t>(TraceChannel::Prefs);
        else if (name == "frames") mask |= static_cast<uint32_t>(TraceChannel::Frames);
        else if (!name.empty()) return false;
        // The last name ends the loop here; npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    State().traces |= mask;
    return true;
}

void Log::DisableAllTraces() { State().traces = 0; }
void Log::SetHeadlessClock(bool headless) { State().headless = headless; }
void Log::SetFrame(int64_t frame) { State().frame = frame; }
int64_t Log::Frame() { return State().frame; }

int Log::AddListener(Sink sink) {
    LogState& s = State();
    // Ids count up from 1 and removal does not give them back, so removing the same id twice does
    // nothing the second time.
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::make_shared<const Sink>(std::move(sink)));
    return id;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStdout(bool enabled) { State().toStdout = enabled; }

std::string Log::FormatLine(LogLevel level, std::string_view message) {
    std::string line;
    FormatInto(line, level, message);
    return line;
}

}  // namespace engine
