// `table`: docs/levels.md, one row per level, written or compared with the committed copy.
#include <fstream>
#include <sstream>

#include "tools/level_tools/level_commands.h"
#include "tools/level_tools/level_files.h"
#include "tools/level_tools/level_summary.h"
#include "tools/level_tools/tool_session.h"

namespace {

/// A table cell: a '|' would end it early.
std::string Cell(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string TableText(std::span<const int> levels) {
    std::ostringstream s;
    s << "# The levels\n\n"
         "Generated from the shipped level files by the level tools; do not edit by hand. After adding or\n"
         "changing a level, regenerate this page and the contact sheet:\n\n"
         "```sh\n"
      << kTableCommand << "\n"
      << kSheetCommand
      << "\n```\n\n"
         "The test suite fails when this table no longer matches the levels. *Moves* is the length of the\n"
         "shortest route the solver finds (`handhold_levels solve N` prints it); *Nodes* counts the grab\n"
         "nodes of `listNodes`.\n\n"
         "![Every level as it opens, left to right and top to bottom](levels-sheet.png)\n\n"
         "| Level | Title | World | Elements | Nodes | Moves |\n"
         "|---:|---|---|---|---:|---:|\n";
    ToolSession session;
    for (int number : levels) {
        const LevelSummary l = SummarizeLevel(session, number);
        if (!l.loads) {
            s << "| " << number << " | (does not load) | | | | |\n";
            continue;
        }
        s << "| " << number << " | " << Cell(l.title) << " | " << Cell(l.world) << " | " << Cell(ElementsText(l.elements))
          << " | " << l.nodes.size() << " | " << (l.route ? std::to_string(l.route->size()) : "no route") << " |\n";
    }
    return s.str();
}

std::string FirstDifference(const std::string& want, const std::string& have) {
    std::istringstream a(want), b(have);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return {};
        if (!moreA || !moreB || la != lb) {
            return "line " + std::to_string(line) + ": the levels give \"" + (moreA ? la : "(end)") +
                   "\", the file has \"" + (moreB ? lb : "(end)") + "\"";
        }
    }
}

}  // namespace

int RunTable(std::span<const int> levels, const std::string& file, bool check, std::ostream& out) {
    const std::string text = TableText(levels);
    if (check) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream committed;
        committed << in.rdbuf();
        if (!in) {
            out << file << ": cannot be read; write it with: " << kTableCommand << '\n';
            return 1;
        }
        const std::string difference = FirstDifference(text, committed.str());
        if (difference.empty()) {
            out << file << ": matches the " << levels.size() << " levels\n";
            return 0;
        }
        out << file << ": out of date with the shipped levels (" << difference << ")\n"
            << "regenerate it and the contact sheet from the source folder with:\n  " << kTableCommand << "\n  "
            << kSheetCommand << '\n';
        return 1;
    }
    std::ofstream of(file, std::ios::binary);
    of << text;
    if (!of.flush()) {
        out << "cannot write " << file << '\n';
        return 1;
    }
    out << "wrote " << file << " (" << levels.size() << " levels)\n";
    return 0;
}
