/*
 * Turns the command-line words into an Options value, or into one error text and no options.
 * ParseOptions walks the words once from left to right, and the first bad one ends the walk, so a
 * caller never sees half-filled options. A repeated option overwrites its earlier value.
 */
#include "app/options.h"

#include <charconv>

namespace app {

// Written by hand, so a new branch in ParseOptions needs its entry here too.
const char* Usage() {
    return "usage: handhold [--headless] [--data-dir DIR] [--script FILE] [--services FILE] [--trace LIST] "
           "[--print-prefs] [--print-events] [--seed N] [--max-seconds S] [--level N] [--watch] [--slow-frame MS]";
}

// Expects the words after the program name, since a name in front would fail as an unknown
// argument. An empty list returns the defaults.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves i onto it, so the loop does not read it again
        // as an option. The word may begin with a dash: in --level -3 it is -3 that reaches the
        // range check and is quoted in the error.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--print-prefs") {
            o.printPrefs = true;
        } else if (a == "--print-events") {
            o.printEvents = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return {std::nullopt, "--data-dir needs a folder"};
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return {std::nullopt, "--script needs a file"};
        } else if (a == "--services") {
            if (!value(o.servicesFile)) return {std::nullopt, "--services needs a file"};
        } else if (a == "--trace") {
            if (!value(o.traceList)) return {std::nullopt, "--trace needs a list"};
        } else if (a == "--seed") {
            std::string text;
            unsigned seed = 0;
            if (!value(text)) return {std::nullopt, "--seed needs a number"};
            // from_chars stops at the first character it cannot use, so 12x gives 12 with end
            // short of the text, and comparing end refuses it. An unsigned target also refuses -1.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (ec != std::errc() || end != text.data() + text.size()) {
                return {std::nullopt, "--seed needs a number, got '" + text + "'"};
            }
            o.seed = seed;
        } else if (a == "--level") {
            std::string text;
            if (!value(text)) return {std::nullopt, "--level needs a level number"};
            // Writes straight into o, because a failure drops o as a whole. 0 is refused since
            // startLevel 0 already means the normal start.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.startLevel);
            // The upper bound is the shipped level count, checked once the levels can be counted.
            if (ec != std::errc() || end != text.data() + text.size() || o.startLevel < 1) {
                return {std::nullopt, "--level needs a level number of 1 or more, got '" + text + "'"};
            }
        } else if (a == "--max-seconds") {
            std::string text;
            double seconds = 0;
            if (!value(text)) return {std::nullopt, "--max-seconds needs seconds"};
            // from_chars accepts nan, for which each comparison is false, hence the negated test;
            // inf falls to the upper bound.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // Bounded so the frame count stays far inside a 64-bit integer.
            if (ec != std::errc() || end != text.data() + text.size() || !(seconds > 0) || seconds > 1e9) {
                return {std::nullopt, "--max-seconds needs seconds > 0 and at most 1e9, got '" + text + "'"};
            }
            o.maxSeconds = seconds;
        } else if (a == "--slow-frame") {
            std::string text;
            double ms = 0;
            if (!value(text)) return {std::nullopt, "--slow-frame needs milliseconds"};
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
            if (ec != std::errc() || end != text.data() + text.size() || !(ms >= 0) || ms > 1e6) {
                return {std::nullopt, "--slow-frame needs milliseconds from 0 to 1e6, got '" + text + "'"};
            }
            o.slowFrameMs = ms;
        } else {
            return {std::nullopt, "unknown argument '" + a + "'"};
        }
    }
    return {o, {}};
}

}  // namespace app
