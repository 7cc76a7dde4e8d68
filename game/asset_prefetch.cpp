#include "game/asset_prefetch.h"

#include <fstream>
#include <sstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level_loader.h"
#include "game/scenery_art.h"
#include "level_elements/traps/trap_art.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/loading_screen.h"

namespace {

/// Prefabs name prefabs; a loop or a deep chain in bad data stops here.
constexpr int kMaxPrefabFiles = 64;

std::optional<nlohmann::json> ReadQuietly(const std::string& resourcePath) {
    std::ifstream in(engine::Resources::Root() / (resourcePath + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // The depth limit matters here too: the walk below recurses. The loader reports what is wrong.
    std::string ignored;
    return engine::ParseJsonText(text.str(), resourcePath, ignored);
}

/// Every text in `json`; those under "prefab" also go to `prefabs`.
void CollectTexts(const nlohmann::json& json, std::vector<std::string>& texts, std::vector<std::string>& prefabs) {
    if (json.is_string()) {
        texts.push_back(json.get<std::string>());
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (key == "prefab" && value.is_string()) prefabs.push_back(value.get<std::string>());
            CollectTexts(value, texts, prefabs);
        }
    } else if (json.is_array()) {
        for (const auto& value : json) CollectTexts(value, texts, prefabs);
    }
}

/// The title level `number`'s file gives its Level, read through the resource cache; empty, quietly,
/// when there is none (loading the level reports a bad file).
std::string LevelTitle(int number) {
    std::string ignored;
    const nlohmann::json* level = engine::Resources::GetJson(LoadLevel::LevelResourcePath(number), &ignored);
    if (!level || !level->is_object()) return {};
    const auto components = level->find("components");
    if (components == level->end() || !components->is_array()) return {};
    for (const nlohmann::json& c : *components) {
        if (!c.is_object() || c.value("type", nlohmann::json()) != "Level") continue;
        const auto title = c.find("title");
        return title != c.end() && title->is_string() ? title->get<std::string>() : std::string();
    }
    return {};
}

/// While the loading screen covers the HUD, its title label gets the title of the level about to
/// open: the label is then made in the loading's spare time (the level's load sets the same text),
/// and the level's file is parsed here rather than in the frame that opens the level.
void TitleAhead(int number) {
    if (LoadingScreen::isLoadingComplete || number < 1) return;
    const GameController* controller = GameController::Instance.Get();
    GameplayView* view = controller ? controller->gameplayView.Get() : nullptr;
    engine::Text* label = view ? view->txtTitle.Get() : nullptr;
    if (!label) return;
    const std::string title = LevelTitle(number);
    if (!title.empty()) label->SetText(title);
}

}  // namespace

void PrefetchLevelAssets(int number) {
    if (!engine::PictureCache::ahead() || number < 1) return;
    std::vector<std::string> texts, pending{LoadLevel::LevelResourcePath(number)};
    std::set<std::string> read;
    while (!pending.empty() && static_cast<int>(read.size()) < kMaxPrefabFiles) {
        const std::string path = std::move(pending.back());
        pending.pop_back();
        if (!read.insert(path).second) continue;
        if (const auto json = ReadQuietly(path)) CollectTexts(*json, texts, pending);
    }
    for (const std::string& text : texts) {
        if (text.starts_with("Sounds/")) engine::PrefetchAudioClip(text);
        std::shared_ptr<engine::Sprite> sprite;
        if (IsSceneryArtName(text)) sprite = FindSceneryArt(text);
        if (IsTrapArtName(text)) sprite = FindTrapArt(text);
        if (sprite) sprite->texture->Prefetch();
    }
}

void AssetPrefetch::Update() {
    if (!engine::PictureCache::ahead()) return;
    if (!started_) {
        started_ = true;
        engine::Texture::PrefetchAll();
    }
    const GameManager* manager = GameManager::Instance();
    const int level = manager ? manager->GetCurrentPlayLevel() : 0;
    if (level == level_) return;
    level_ = level;
    TitleAhead(level);
    PrefetchLevelAssets(level);
    PrefetchLevelAssets(level + 1);
}
