/*
 * Reads a level's template by number, checks its content and instantiates a copy of it in the
 * scene. A fresh template is used only when neither the reading nor the check found a problem.
 * Otherwise a template kept from an earlier load can take its place, if keeping is switched on.
 */
#include "game/level_loader.h"

#include "engine/assets/resources.h"
#include "engine/assets/template_loader.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/level.h"
#include "game/level_validation.h"

std::string LoadLevel::LevelResourcePath(int32_t level) { return "Levels/Level" + std::to_string(level); }

std::string LoadLevel::FailureLine(int32_t level) {
    return "Level " + std::to_string(level) + " could not be loaded (" + LevelResourcePath(level) + ")";
}

Level* LoadLevel::Load(int32_t level) {
    const std::string path = LevelResourcePath(level);
    engine::TemplateResult asset;
    {
        ENGINE_PHASE("level-file");
        asset = engine::LoadTemplate(path);
    }
    // Reading errors are only counted here, while the check's lines below are both logged and
    // counted.
    size_t problems = asset.errors.size();  // the loader has logged these
    if (asset.root) {
        ENGINE_PHASE("level-check");
        for (const std::string& line : CheckLevelContent(*asset.root, engine::Resources::JsonFileLabel(path))) {
            engine::Log::Error(line);
            ++problems;
        }
    }
    std::shared_ptr<engine::Object> source;
    if (asset.root && problems == 0) {
        source = std::move(asset.root);
        // Shares ownership with the map, so the template outlives this call. A later good load of
        // the same level replaces it.
        if (keepLastGood) lastGood_[level] = source;
    } else {
        engine::Log::Error(FailureLine(level));
        const auto kept = lastGood_.find(level);
        // A kept template is ignored once keepLastGood has been switched off.
        if (!keepLastGood || kept == lastGood_.end()) return nullptr;
        engine::Log::Warning("Level " + std::to_string(level) + ": playing the last copy that loaded");
        source = kept->second;
    }
    ENGINE_PHASE("level-build");
    engine::Object* copy = object().scene()->Instantiate(*source, source->transform().localPosition());
    return copy->GetComponent<Level>();
}
