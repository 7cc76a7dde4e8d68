// `check`: every level through the game's own loader, its error lines passed on unchanged.
#include "tools/level_tools/level_commands.h"

#include <algorithm>

#include "game/level_loader.h"
#include "tools/level_tools/level_files.h"
#include "tools/level_tools/tool_session.h"

int RunCheck(std::span<const int> levels, std::ostream& out) {
    ToolSession session;
    int status = 0;
    for (int number : levels) {
        std::vector<std::string> errors;
        session.Unload(session.LoadCopy(number, errors));
        // The game's closing line says what the verdict below says, in the game's own form.
        std::erase(errors, LoadLevel::FailureLine(number));
        for (const std::string& line : errors) out << line << '\n';
        if (errors.empty()) {
            out << LevelFileLabel(number) << ": ok\n";
        } else {
            out << LevelFileLabel(number) << ": " << errors.size() << (errors.size() == 1 ? " error\n" : " errors\n");
            status = 1;
        }
    }
    return status;
}
