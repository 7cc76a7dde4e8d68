// Turns a level number into a live copy of that level's asset.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"

class Level;
namespace engine {
class Object;
}

/// On the game controller's object.
class LoadLevel : public engine::Component {
    ENGINE_COMPONENT(LoadLevel)

    /// The resource path of a level: "Levels/Level" followed by `level` in plain decimal.
    static std::string LevelResourcePath(int32_t level);
    /// The closing line Load logs when level `level` cannot be loaded.
    static std::string FailureLine(int32_t level);

    /// A new copy of level `level` at the scene's root, returned as its Level component. Null, with
    /// every problem logged as "<file>: <object path>: <field>: <what is wrong>" and a closing line
    /// "Level <N> could not be loaded", when the asset is missing or has any error.
    /// With `keepLastGood` (a designer's watched run), a level whose file has errors is still
    /// played from the last copy of it that loaded, after the same error lines and a warning.
    Level* Load(int32_t level);

    /// Keep each level's last good template, so a file saved with errors does not end the level.
    bool keepLastGood = false;

private:
    std::map<int32_t, std::shared_ptr<engine::Object>> lastGood_;
};
