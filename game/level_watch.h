// A designer's watched run: the level being played is loaded again when its file, or a prefab file it
// uses, changes on disk. A file that no longer loads leaves the level as it is and shows its error
// lines on screen until a save fixes it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

/// On the game controller's object, beside LoadLevel (whose `keepLastGood` it sets).
class LevelWatch : public engine::Component {
    ENGINE_COMPONENT(LevelWatch)

    /// Seconds (unscaled: a paused game still looks) between two looks at the files.
    float interval = 0.5f;
    /// Shown while the watched files have errors; its lines below.
    engine::Handle<engine::Object> errorPanel;
    std::vector<engine::Handle<engine::Text>> errorLines;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    /// The level file of `number` and every prefab file it uses, directly or through other prefabs.
    static std::vector<std::filesystem::path> FilesOf(int32_t number);
    /// The error lines shown now; empty when the files load.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    using Stamps = std::map<std::filesystem::path, std::filesystem::file_time_type>;
    static Stamps StampsOf(int32_t number);
    void Reload(int32_t number);
    void ShowErrors();

    int32_t watched_ = 0;
    Stamps stamps_;
    double lastLook_ = -1e9;
    std::vector<std::string> errors_;
};
