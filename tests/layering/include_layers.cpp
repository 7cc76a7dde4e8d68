#include "tests/layering/include_layers.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <string_view>

namespace layering {
namespace {

namespace fs = std::filesystem;

/// Lower ranks sit lower; a file may include its own folder and any folder of a lower rank.
struct Layer {
    std::string_view folder;
    int rank;
};

constexpr std::array kLayers{
    Layer{"engine", 0},
    Layer{"services", 1},
    Layer{"sdk", 2},
    Layer{"game", 3},
    Layer{"character", 3},
    Layer{"level_elements", 3},
    Layer{"ui", 3},
    Layer{"audio", 3},
    Layer{"ads", 3},
    Layer{"app", 4},
};

/// The includes allowed between folders of the game's layer: `to` is a folder ("game/") or one header
/// ("game/level.h"). Everything not listed here is refused, so a new edge is a decision made here.
struct Edge {
    std::string_view from;
    std::string_view to;
    std::string_view why;
};

constexpr std::array kAllowedEdges{
    // The game layer's core coordinates the rest: the level owns the character and the level
    // elements, the controller drives the screens, the sound, the ads and the analytics.
    Edge{"game", "character/", "a level holds the character and its grab nodes"},
    Edge{"game", "level_elements/", "a level holds its traps, items and features"},
    Edge{"game", "ui/", "the controller opens the screens and popups"},
    Edge{"game", "audio/", "the game plays its sounds"},
    Edge{"game", "ads/", "the end of a game asks for an interstitial"},
    // The character reads the tuning and hands a fall to the level, nothing else of the game.
    Edge{"character", "game/game_tuning.h", "hand speed, arm limit and hang time"},
    Edge{"character", "game/level.h", "a drop asks the current level to check the end"},
    Edge{"character", "audio/", "screams and drop sounds"},
    Edge{"level_elements", "game/", "the current level and the controller's effect templates"},
    Edge{"level_elements", "character/", "elements act on the character's hands and body"},
    Edge{"level_elements", "audio/", "elements play their sounds"},
    Edge{"ui", "game/", "buttons call the controller and the app manager"},
    Edge{"ui", "audio/", "button clicks and screen music"},
    Edge{"ui", "ads/", "the helper buttons and the revive ask for rewarded ads"},
    Edge{"audio", "game/data_manager.h", "the stored music and sound switches"},
    Edge{"audio", "game/singleton.h", "the sound manager is an app-wide singleton"},
    Edge{"ads", "game/game_manager.h", "the ad front reaches the screens through the app manager"},
    Edge{"ads", "ui/view_controller.h", "a failed rewarded ad shows the toast"},
    Edge{"ads", "ui/loading_screen.h", "an app-open ad covers the loading screen and ends it"},
    Edge{"ads", "game/singleton.h", "the app-open ad manager is an app-wide singleton"},
    Edge{"ads", "game/data_manager.h", "no resume interstitial while the highest level is 1"},
};

std::optional<Layer> LayerOf(std::string_view folder) {
    for (const Layer& l : kLayers) {
        if (l.folder == folder) return l;
    }
    return std::nullopt;
}

std::string_view TopFolder(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

bool EdgeAllowed(std::string_view from, std::string_view included) {
    for (const Edge& e : kAllowedEdges) {
        if (e.from != from) continue;
        if (e.to.back() == '/' ? included.starts_with(e.to) : included == e.to) return true;
    }
    return false;
}

/// Empty when `included` may be included from `from`; else why not.
std::string Refusal(const Layer& from, std::string_view included) {
    const std::string_view top = TopFolder(included);
    if (top == from.folder) return {};
    const std::optional<Layer> to = LayerOf(top);
    if (!to) {
        if (top == "tests" || top == "bench" || top == "tools") return std::string(top) + " sits above every layer";
        return {};  // not a project folder
    }
    if (to->rank < from.rank) return {};
    if (to->rank > from.rank) {
        return std::string(top) + " is a higher layer than " + std::string(from.folder);
    }
    if (EdgeAllowed(from.folder, included)) return {};
    return "no allowed edge from " + std::string(from.folder) + " to " + std::string(included) +
           " (the list of allowed edges is in tests/layering/include_layers.cpp)";
}

void ScanFile(const fs::path& root, const fs::path& file, const Layer& layer, std::vector<Violation>& out) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(text, m, kInclude)) continue;
        const std::string included = m[1].str();
        if (std::string why = Refusal(layer, included); !why.empty()) {
            out.push_back({fs::relative(file, root).generic_string(), number, included, std::move(why)});
        }
    }
}

}  // namespace

std::vector<Violation> FindViolations(const fs::path& root) {
    std::vector<Violation> out;
    for (const Layer& layer : kLayers) {
        const fs::path dir = root / layer.folder;
        if (!fs::is_directory(dir)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const fs::path& p = entry.path();
            if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) files.push_back(p);
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) ScanFile(root, f, layer, out);
    }
    return out;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const Violation& v : violations) {
        text += v.file + ":" + std::to_string(v.line) + " includes " + v.included + ": " + v.why + "\n";
    }
    return text;
}

}  // namespace layering
