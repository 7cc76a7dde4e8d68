/*
 * Finds which levels exist from the file names alone, without opening them, and labels a level
 * through the game's own resource path.
 */
#include "tools/level_tools/level_files.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "engine/assets/resources.h"
#include "game/level_loader.h"

std::vector<int> AllLevelNumbers() {
    std::vector<int> numbers;
    const std::filesystem::path folder = engine::Resources::Root() / "Levels";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return numbers;
    // The game asks for "Levels/Level" + the number in plain decimal, so "Level07.json" is never loaded.
    static const std::regex kName("Level([1-9][0-9]{0,8})\\.json");
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::smatch m;
        const std::string name = entry.path().filename().string();
        // The pattern allows at most nine digits, so the largest match, 999999999, still fits the
        // int that stoi returns.
        if (entry.is_regular_file() && std::regex_match(name, m, kName)) numbers.push_back(std::stoi(m[1]));
    }
    // Directory iteration has no defined order.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string LevelFileLabel(int number) {
    return engine::Resources::JsonFileLabel(LoadLevel::LevelResourcePath(number));
}
