/*
 * Polls the files behind the level being played and reloads it when one of them changes. At each
 * interval, Update gathers the level file and the prefabs it reaches, and compares their write
 * times with the remembered ones. A difference leads to Reload, which loads a trial copy while
 * listening to the log, throws the copy away and shows the errors it collected. Only a trial
 * without errors, during play, resets the real level. The remembered stamps belong to one level
 * number and are replaced when the number changes.
 */
#include "game/level_watch.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "ui/view_controller.h"

namespace {

/// Every "prefab" value anywhere in `node`.
void CollectPrefabs(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            // The value is also searched below, which finds nothing in a string but does find
            // prefabs nested in an object or array.
            if (key == "prefab" && value.is_string()) out.push_back(value.get<std::string>());
            CollectPrefabs(value, out);
        }
    } else if (node.is_array()) {
        for (const nlohmann::json& value : node) CollectPrefabs(value, out);
    }
}

/// The file as JSON, without the resource cache (which holds what was loaded, not what is on disk);
/// null when it does not parse (the loader reports that).
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The last argument turns off exceptions. A file caught halfway through a save then yields a
    // value that is neither object nor array, and CollectPrefabs adds nothing for it.
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace

void LevelWatch::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "interval", interval);
    engine::Field(v, "errorPanel", errorPanel);
}

void LevelWatch::Awake() {
    if (auto* loader = object().GetComponent<LoadLevel>()) loader->keepLastGood = true;
    if (engine::Object* panel = errorPanel.Get()) panel->SetActive(false);
}

// Follows references with a list of paths still to visit. If the level uses prefab A and A uses B,
// the result is the level file, A, then B.
std::vector<std::filesystem::path> LevelWatch::FilesOf(int32_t number) {
    std::vector<std::filesystem::path> files;
    std::set<std::string> seen;
    std::vector<std::string> pending = {LoadLevel::LevelResourcePath(number)};
    while (!pending.empty()) {
        const std::string path = pending.back();
        pending.pop_back();
        // Skips paths already visited. This also ends the loop when prefabs refer to each other in
        // a circle.
        if (!seen.insert(path).second) continue;
        const std::filesystem::path file = engine::Resources::Root() / (path + ".json");
        // Added before the existence check, so a prefab that is named but absent is watched too
        // and its arrival is noticed.
        files.push_back(file);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) CollectPrefabs(ReadJson(file), pending);
    }
    return files;
}

LevelWatch::Stamps LevelWatch::StampsOf(int32_t number) {
    Stamps stamps;
    for (const std::filesystem::path& file : FilesOf(number)) {
        std::error_code ec;
        const auto time = std::filesystem::last_write_time(file, ec);
        // The fixed minimum time makes a missing file compare equal from look to look, while
        // creating or deleting it changes the stamp.
        stamps[file] = ec ? std::filesystem::file_time_type::min() : time;  // a missing file counts too
    }
    return stamps;
}

void LevelWatch::Update() {
    const double now = engine::Time::unscaledTime();
    // lastLook_ starts far in the past, so the first Update looks at once.
    if (now - lastLook_ < interval) return;
    lastLook_ = now;
    const GameController* gc = GameController::Instance.Get();
    const GameManager* gm = GameManager::Instance();
    if (!gc || !gm) return;
    const int32_t number = gm->GetCurrentPlayLevel();
    Stamps stamps = StampsOf(number);
    if (number != watched_) {
        // Another level is up: watch its files from now on, and forget the last one's errors.
        watched_ = number;
        stamps_ = std::move(stamps);
        errors_.clear();
        ShowErrors();
        return;
    }
    // Compares the whole map, so a file joining or leaving the set counts as a change just as a
    // new write time does.
    if (stamps == stamps_) return;
    // Stored before the reload, so a broken file is tried once per save and not again at every
    // look.
    stamps_ = std::move(stamps);
    Reload(number);
}

void LevelWatch::Reload(int32_t number) {
    engine::Log::Info("Level " + std::to_string(number) + " changed on disk, loading it again");
    // Must come before the load, which could otherwise be served the old content from the cache.
    engine::Resources::ClearCache();
    LoadLevel* loader = object().GetComponent<LoadLevel>();
    GameController* gc = GameController::Instance.Get();
    if (!loader || !gc) return;
    // A trial copy first: one with errors must not replace the level being played.
    std::vector<std::string> errors;
    // Collects every error logged while the listener is attached. The lambda holds a reference to
    // the local list, so it has to be removed before that list is moved from or goes out of scope.
    const int listener = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view message, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    Level* trial = loader->Load(number);
    engine::Log::RemoveListener(listener);
    // The trial was needed only for its errors. Destroying it at once keeps it from standing
    // beside the played level when the reset below runs.
    if (trial) trial->object().scene()->DestroyImmediate(&trial->object());
    errors_ = std::move(errors);
    ShowErrors();
    const ViewController* vc = GameManager::Instance()->GetViewController();
    // In any other view the errors are still updated, but no level is restarted.
    if (errors_.empty() && vc && vc->GetViewState() == ViewState::GamePlay) gc->OnResetLevel(false);
}

void LevelWatch::ShowErrors() {
    if (engine::Object* panel = errorPanel.Get()) panel->SetActive(!errors_.empty());
    for (size_t i = 0; i < errorLines.size(); ++i) {
        engine::Text* line = errorLines[i].Get();
        if (!line) continue;
        // The last line becomes a summary only when the errors do not fit. With 4 lines and 7
        // errors, the first three lines show errors and the last, at i = 3, says "... and 4 more";
        // with exactly 4 errors, all are shown in full.
        if (i + 1 == errorLines.size() && errors_.size() > errorLines.size()) {
            line->SetText("... and " + std::to_string(errors_.size() - i) + " more (see the log)");
        } else {
            // Lines beyond the last error are set to empty text, so nothing from an earlier,
            // longer list remains.
            line->SetText(i < errors_.size() ? errors_[i] : std::string());
        }
    }
}
