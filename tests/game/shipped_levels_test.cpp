#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/register_engine_components.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "game/main_scene.h"
#include "game/register_game_components.h"

namespace {

/// Every level file in the assets folder loads without a single error line.
TEST(ShippedLevels, EveryLevelFileLoadsCleanly) {
    engine::Log::SetStdout(false);
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view m, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    engine::Runtime runtime;
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    auto* loader = runtime.scene().CreateObject("Loader")->AddComponent<LoadLevel>();
    int found = 0;
    for (int n = 1; n <= 50; ++n) {
        const std::string path = LoadLevel::LevelResourcePath(n);
        if (!std::filesystem::exists(engine::Resources::Root() / (path + ".json"))) continue;
        ++found;
        errors.clear();
        Level* level = loader->Load(n);
        EXPECT_NE(level, nullptr) << path;
        EXPECT_THAT(errors, ::testing::Not(::testing::Contains(::testing::HasSubstr(".json: ")))) << path;
        if (level) runtime.scene().DestroyImmediate(&level->object());
    }
    EXPECT_GE(found, 1);
    engine::Log::RemoveListener(listener);
    engine::Log::SetStdout(true);
}

}  // namespace
