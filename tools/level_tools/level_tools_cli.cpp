/*
 * Parses the command line and passes checked arguments to the command functions. The optional
 * assets folder is applied first, then the dispatcher picks a command, and helpers turn the
 * remaining words into level numbers, options and file names. Bad usage travels back as a text in
 * the shared `error` string together with the bad-usage status, and the entry point prints that
 * text with the usage. Commands that do run write their reports to `out` and return their own
 * status.
 */
#include "tools/level_tools/level_tools_cli.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip_library.h"
#include "tools/level_tools/level_commands.h"
#include "tools/level_tools/level_files.h"

namespace {

// The whole text must be one number of at least 1. "12a" fails because parsing stops before the
// end, "0" and "-3" fail the range test, and an empty or too large text gives an error code.
std::optional<int> LevelNumber(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

/// The level numbers given, or every level file when none is; a bad one is an error text.
std::optional<std::vector<int>> Levels(const std::vector<std::string>& args, size_t first, std::string& error) {
    std::vector<int> levels;
    for (size_t i = first; i < args.size(); ++i) {
        const std::optional<int> n = LevelNumber(args[i]);
        if (!n) {
            error = "not a level number: '" + args[i] + "'";
            return std::nullopt;
        }
        levels.push_back(*n);
    }
    // Passing `first` equal to args.size() is therefore the way to ask for every level file, as
    // RunFileCommand does.
    if (first >= args.size()) levels = AllLevelNumbers();
    if (levels.empty()) {
        error = "no level files under " + (engine::Resources::Root() / "Levels").string();
        return std::nullopt;
    }
    return levels;
}

int RunPreviewArgs(const std::vector<std::string>& args, size_t first, std::ostream& out, std::string& error) {
    PreviewOptions options;
    std::vector<std::string> positional;
    for (size_t i = first; i < args.size(); ++i) {
        if (args[i] == "--indices") {
            options.indices = true;
        } else if (args[i] == "--route") {
            // Options may stand before, between or after the two positional arguments, since only
            // the latter are collected in order.
            options.route = true;
        } else if (args[i].starts_with("--")) {
            error = "unknown preview option '" + args[i] + "'";
            return kLevelToolsBadUsage;
        } else {
            positional.push_back(args[i]);
        }
    }
    // The empty check protects positional[0]; a missing and a malformed number then lead to the
    // same message.
    const std::optional<int> level = positional.empty() ? std::nullopt : LevelNumber(positional[0]);
    if (positional.size() != 2 || !level) {
        error = "preview needs a level number and a PNG file";
        return kLevelToolsBadUsage;
    }
    return RunPreview(*level, positional[1], options, out);
}

/// Every level file solved in one run, then the wall-clock time it all took.
int RunSolveAll(std::ostream& out, std::string& error) {
    const std::optional<std::vector<int>> levels = Levels({}, 0, error);
    if (!levels) return kLevelToolsBadUsage;
    // The clock starts after the files are listed, so only the solving and its printing are timed.
    // A steady clock is not disturbed when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    const int status = RunSolve(*levels, out);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", took.count());
    out << "solved " << levels->size() << " levels in " << seconds << " s" << (status ? " (some without a route)" : "")
        << '\n';
    return status;
}

/// `table [--check] FILE` and `sheet FILE`, over every level file.
int RunFileCommand(const std::string& command, const std::vector<std::string>& args, size_t first, std::ostream& out,
                   std::string& error) {
    bool check = false;
    std::vector<std::string> positional;
    for (size_t i = first; i < args.size(); ++i) {
        // The option belongs to `table` alone; given to `sheet`, it falls into the next branch and
        // is refused as unknown.
        if (command == "table" && args[i] == "--check") {
            check = true;
        } else if (args[i].starts_with("--")) {
            error = "unknown " + command + " option '" + args[i] + "'";
            return kLevelToolsBadUsage;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 1) {
        error = command + " needs one file";
        return kLevelToolsBadUsage;
    }
    // Starting past the last argument leaves nothing to parse, so the file name is not taken for a
    // level number and all levels are used.
    const std::optional<std::vector<int>> levels = Levels(args, args.size(), error);
    if (!levels) return kLevelToolsBadUsage;
    return command == "table" ? RunTable(*levels, positional[0], check, out) : RunSheet(*levels, positional[0], out);
}

int Dispatch(const std::vector<std::string>& args, size_t at, std::ostream& out, std::string& error) {
    if (at >= args.size()) {
        error = "no command";
        return kLevelToolsBadUsage;
    }
    const std::string& command = args[at];
    if (command == "preview") return RunPreviewArgs(args, at + 1, out, error);
    if (command == "table" || command == "sheet") return RunFileCommand(command, args, at + 1, out, error);
    if (command == "campaign") {
        // Exactly one word may follow the command, so the total is everything before it plus two.
        if (args.size() != at + 2) {
            error = "campaign needs one folder";
            return kLevelToolsBadUsage;
        }
        return RunCampaign(args[at + 1], out);
    }
    // The three commands left all take a list of level numbers. An unknown name has to stop here,
    // or it would end up in the final return and run `solve`.
    if (command != "check" && command != "solve" && command != "alike") {
        error = "unknown command '" + command + "'";
        return kLevelToolsBadUsage;
    }
    // Looks for the option in the second to last place. The size test guarantees that at + 1
    // exists, so "solve --script F" reaches the message below instead of reading past the end.
    if (command == "solve" && args.size() >= at + 3 && args[args.size() - 2] == "--script") {
        const std::optional<int> level = LevelNumber(args[at + 1]);
        // With the command at 0, "solve 5 --script F" has 4 words and passes; "solve 5 6 --script
        // F" has 5 and is refused.
        if (args.size() != at + 4 || !level) {
            error = "solve --script needs one level number before it and a file after it";
            return kLevelToolsBadUsage;
        }
        return RunRouteScript(*level, args.back(), out);
    }
    // Only recognised directly after `solve`; elsewhere it is read as a level number and refused.
    if (command == "solve" && at + 1 < args.size() && args[at + 1] == "--all") {
        if (at + 2 < args.size()) {
            error = "solve --all takes no level numbers";
            return kLevelToolsBadUsage;
        }
        return RunSolveAll(out, error);
    }
    const std::optional<std::vector<int>> levels = Levels(args, at + 1, error);
    if (!levels) return kLevelToolsBadUsage;
    if (command == "alike") return RunAlike(*levels, out);
    return command == "check" ? RunCheck(*levels, out) : RunSolve(*levels, out);
}

}  // namespace

const char* LevelToolsUsage() {
    return "usage: handhold_levels [--assets DIR] check [N...]\n"
           "       handhold_levels [--assets DIR] alike [N...]\n"
           "       handhold_levels [--assets DIR] solve [N... | --all]\n"
           "       handhold_levels [--assets DIR] solve N --script FILE\n"
           "       handhold_levels [--assets DIR] preview N OUT.png [--indices] [--route]\n"
           "       handhold_levels [--assets DIR] table [--check] FILE.md\n"
           "       handhold_levels [--assets DIR] sheet FILE.png\n"
           "       handhold_levels [--assets DIR] campaign FOLDER";
}

int RunLevelTools(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    size_t at = 0;
    bool ownRoot = false;
    if (!args.empty() && args[0] == "--assets") {
        // The size is tested first because args[1] may not exist. Nothing has been changed yet, so
        // this return needs no reset.
        if (args.size() < 2 || !std::filesystem::is_directory(args[1])) {
            err << "handhold_levels: --assets needs an assets folder\n" << LevelToolsUsage() << '\n';
            return kLevelToolsBadUsage;
        }
        // Resources and audio each keep their own folder, so both are set here and both are
        // cleared after the command.
        engine::Resources::SetRoot(args[1]);
        engine::SetAudioAssetsFolder(args[1]);
        ownRoot = true;
        // Moves past the option and its folder, so the dispatcher finds the command at index 2
        // instead of 0.
        at = 2;
    }
    std::string error;
    const int status = Dispatch(args, at, out, error);
    // Without this reset, a later call in the same process that gives no folder would still use
    // this one.
    if (ownRoot) {
        engine::Resources::SetRoot({});
        engine::SetAudioAssetsFolder({});
    }
    // Filled only for bad usage, so a level that fails its command doesn't bring up the usage
    // text.
    if (!error.empty()) err << "handhold_levels: " << error << '\n' << LevelToolsUsage() << '\n';
    return status;
}
