/*
 * Writes the script and the services settings for a full campaign run, then prints the command
 * that plays them. Both texts are complete before the disk is touched, so a level without a hint
 * leaves no files behind. A failure at either stage is printed and gives status 1.
 */
#include <filesystem>
#include <fstream>

#include "app/main_scene.h"
#include "tools/level_tools/hint_replay.h"
#include "tools/level_tools/level_commands.h"

namespace {

bool WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& out) {
    std::ofstream of(file, std::ios::binary);
    of << text;
    // Writes are buffered, so a full disk may show only at the flush; a file that never opened
    // fails here too.
    if (!of.flush()) {
        out << "cannot write " << file.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int RunCampaign(const std::string& folder, std::ostream& out) {
    CampaignScriptDef def;
    for (int n = 1; n <= CountShippedLevels(); ++n) def.levels.push_back(n);
    std::string error;
    const std::string script = CampaignScript(def, error);
    // Skipped after a script error, so the first message is not overwritten.
    const std::string services = error.empty() ? CampaignServices(error) : std::string{};
    if (!error.empty()) {
        out << error << '\n';
        return 1;
    }
    const std::filesystem::path dir(folder);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!WriteText(dir / "campaign.txt", script, out) || !WriteText(dir / "services.json", services, out)) return 1;
    out << "levels 1 to " << def.levels.back() << "; play them on a fresh data folder with:\n"
        << "  build/handhold --headless --max-seconds 100000 --data-dir NEW_FOLDER --services "
        << (dir / "services.json").string() << " --script " << (dir / "campaign.txt").string() << '\n';
    return 0;
}
