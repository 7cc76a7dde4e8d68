// `check`: every level through the game's own loader, its error lines passed on unchanged.
#include "tools/level_tools/level_commands.h"

#include "tools/level_tools/level_files.h"
#include "tools/level_tools/tool_session.h"

int RunCheck(std::span<const int> levels, std::ostream& out) {
    ToolSession session;
    int status = 0;
    for (int number : levels) {
        std::vector<std::string> errors;
        session.Unload(session.LoadCopy(number, errors));
        for (const std::string& line : errors) out << line << '\n';
        if (errors.empty()) {
            out << LevelFileLabel(number) << ": ok\n";
        } else {
            status = 1;
        }
    }
    return status;
}
