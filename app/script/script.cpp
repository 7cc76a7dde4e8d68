/*
 * Turns script text into a list of ScriptCommand values, one for each line that holds a command.
 * LoadScript reads the file under a size cap and hands the text to ParseScript, which strips
 * comments, splits each line into a name and arguments and checks them for that command. The first
 * error ends the parse. Commands from earlier lines stay in the result beside the error, so
 * callers must test error before using commands.
 */
#include "app/script/script.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

namespace app {
namespace {

// Carriage return counts as blank, so a script saved with Windows line ends parses the same.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole word has to be a number: 5s stops short of the end and fails. from_chars also reads
// inf and nan, which isfinite turns away.
bool ParseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

/// Why `word`, written as a number, has no value as one (1e400, 1e-400); empty when it has one or is
/// no number at all.
std::string OutOfRange(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [p, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc::result_out_of_range || p != end) return {};
    // from_chars reports too large and too small alike, so strtod tells them apart: it gives
    // infinity for 1e400 and zero or a tiny value for 1e-400.
    const double rounded = std::strtod(word.c_str(), nullptr);
    return std::isinf(rounded) ? "'" + word + "' is too large to be a number"
                               : "'" + word + "' is too close to zero to be a number (write 0)";
}

/// Longer waits and moves are refused: their frame count must stay far inside a long long.
constexpr double kMaxSeconds = 1e9;

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

// 0.5 s gives 30 frames, 0.01 s is 0.6 and rounds up to 1, and 0.008 s is 0.48 and gives none. The
// longest wait the parser lets through, 1e9 s, is 6e10 frames.
long long SecondsToFrames(double seconds) { return std::llround(seconds * 60.0); }

ScriptParse ParseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNo;
        if (raw.size() > kMaxScriptLineBytes) {
            result.error = "line " + std::to_string(lineNo) + ": longer than " + std::to_string(kMaxScriptLineBytes) +
                           " bytes";
            return result;
        }
        std::string line = raw;
        // A # cuts the line wherever it stands, even inside a wait-log text or a screenshot path,
        // as there is no quoting.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trim(line);
        if (line.empty()) continue;

        const size_t space = line.find_first_of(" \t");
        const std::string name = line.substr(0, space);
        // rest keeps the spacing that args loses, which matters to commands that take free text.
        // For "wait-log door open 5" rest is "door open 5" and args holds door, open and 5.
        const std::string rest = space == std::string::npos ? std::string{} : Trim(line.substr(space));
        const std::vector<std::string> args = Words(rest);
        ScriptCommand cmd{};
        cmd.line = lineNo;
        // Taken from raw, so an error message still shows the comment that line has lost.
        cmd.source = Trim(raw);
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why + ": " + cmd.source;
            return result;
        };
        auto number = [&](size_t i, double& out) { return i < args.size() && ParseNumber(args[i], out); };
        // A coordinate becomes a float; one beyond its range would not convert.
        auto coordinate = [&](size_t i, double& out) {
            return number(i, out) && std::fabs(out) <= std::numeric_limits<float>::max();
        };

        // Runs ahead of the checks for each command, so 1e400 gets its own reason instead of the
        // general usage message.
        if (name == "wait" || name == "down" || name == "move") {
            for (const std::string& arg : args) {
                if (std::string why = OutOfRange(arg); !why.empty()) return fail(why);
            }
        }
        if (name == "wait") {
            cmd.op = ScriptOp::Wait;
            if (args.size() != 1 || !number(0, cmd.seconds) || cmd.seconds < 0) {
                return fail("wait takes seconds >= 0");
            }
            if (cmd.seconds > kMaxSeconds) return fail("wait is longer than 1e9 seconds");
        } else if (name == "wait-log") {
            cmd.op = ScriptOp::WaitLog;
            cmd.seconds = 60;
            // A trailing number is the timeout; everything before it is the text.
            std::string body = rest;
            // One word alone is text: "wait-log 5" waits for a message holding 5, with the default
            // 60 seconds. With more words, a numeric last one is the timeout, and rfind cuts only
            // its last occurrence, so "wait-log level 5 5" waits for "level 5".
            if (args.size() >= 2) {
                double t;
                if (ParseNumber(args.back(), t)) {
                    if (t <= 0) return fail("wait-log timeout must be > 0");
                    if (t > kMaxSeconds) return fail("wait-log timeout is longer than 1e9 seconds");
                    cmd.seconds = t;
                    body = Trim(body.substr(0, body.rfind(args.back())));
                }
            }
            if (body.empty()) return fail("wait-log needs a text");
            cmd.text = body;
        } else if (name == "down" || name == "move") {
            cmd.op = name == "down" ? ScriptOp::Down : ScriptOp::Move;
            double x, y;
            const size_t maxArgs = name == "move" ? 3 : 2;
            if (args.size() < 2 || args.size() > maxArgs || !coordinate(0, x) || !coordinate(1, y)) {
                return fail(name + " takes X Y" + (name == "move" ? " [S]" : ""));
            }
            // Without S, seconds stays 0, which the driver plays as a single frame.
            if (args.size() == 3 && (!number(2, cmd.seconds) || cmd.seconds < 0 || cmd.seconds > kMaxSeconds)) {
                return fail("move duration must be seconds >= 0");
            }
            cmd.x = static_cast<float>(x);
            cmd.y = static_cast<float>(y);
        } else if (name == "up" || name == "dump-level" || name == "dump-screen" || name == "quit") {
            cmd.op = name == "up"            ? ScriptOp::Up
                     : name == "quit"        ? ScriptOp::Quit
                     : name == "dump-screen" ? ScriptOp::DumpScreen
                                             : ScriptOp::DumpLevel;
            if (!args.empty()) return fail(name + " takes no arguments");
        } else if (name == "tap") {
            cmd.op = ScriptOp::Tap;
            // The name must be a single word: "tap Play Button" has two and is refused. screenshot
            // takes the whole rest, so its path may hold spaces.
            if (args.size() != 1) return fail("tap takes one object name");
            cmd.text = args[0];
        } else if (name == "focus") {
            cmd.op = ScriptOp::Focus;
            if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained")) {
                return fail("focus takes 'lost' or 'gained'");
            }
            cmd.focused = args[0] == "gained";
        } else if (name == "screenshot") {
            cmd.op = ScriptOp::Screenshot;
            if (rest.empty()) return fail("screenshot needs a file");
            cmd.text = rest;
        } else {
            return fail("unknown command '" + name + "'");
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

ScriptParse LoadScript(const std::string& path) {
    ScriptParse r;
    auto fail = [&](const std::string& why) {
        r.error = "cannot read script file '" + path + "': " + why;
        return r;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    // Read with a cap rather than asking for the size: a pipe or a device has none, and an endless
    // one (the zero device) must not grow memory until the machine runs out.
    std::string text;
    char buf[16384];
    int err = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt read before any data arrives; trying again keeps that from
        // failing the load.
        if (n < 0 && errno == EINTR) continue;
        // Copied at once, because close may overwrite errno.
        if (n < 0) err = errno;
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        // Text of exactly the cap passes. Longer input leaves the loop at most one buffer beyond
        // it, and the size check after close turns that surplus into an error.
        if (text.size() > kMaxScriptBytes) break;
    }
    ::close(fd);
    if (err != 0) return fail(std::strerror(err));  // a directory says so here
    if (text.size() > kMaxScriptBytes) return fail("longer than " + std::to_string(kMaxScriptBytes) + " bytes");
    return ParseScript(text);
}

}  // namespace app
