// A watched run: the level being played is loaded again when its file or a prefab it uses changes,
// and a file saved with errors shows them and leaves the last good copy playing, also across a
// restart of the level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_session.h"
#include "engine/core/object.h"
#include "game/game_controller.h"
#include "game/level.h"
#include "game/level_watch.h"
#include "tests/game/game_fixture.h"

namespace {

using game_test::GameFixture;

class LevelWatchTest : public GameFixture {
protected:
    void Configure(app::GameSessionDef& def) override { def.scene.watch = true; }

    /// Saves `text` as `relative` with a later time than any before, as an editor's save would.
    void Save(const std::string& relative, const std::string& text) {
        Write(relative, text);
        stamp_ += std::chrono::seconds(1);
        std::filesystem::last_write_time(root_ / relative, stamp_);
    }
    void SaveLevel(const std::string& title) {
        game_test::LevelDef spec = game_test::StandardLevel(2);
        spec.levelFields = R"({"title": ")" + title + R"("})";
        Save("Levels/Level2.json", game_test::LevelJson(spec));
    }
    LevelWatch& watch() { return *controller().object().GetComponent<LevelWatch>(); }
    std::string Title() const { return level() ? level()->GetTitle() : "(no level)"; }

    std::filesystem::file_time_type stamp_ = std::filesystem::file_time_type::clock::now();
};

TEST_F(LevelWatchTest, ReloadsOnASaveAndKeepsTheLastGoodCopyOfABadOne) {
    SaveLevel("First");
    ASSERT_TRUE(StartGame(2));
    watch().interval = 0;  // look every frame
    Frames(2);
    EXPECT_EQ(Title(), "First");

    SaveLevel("Second");
    Frames(2);
    EXPECT_EQ(Title(), "Second");
    EXPECT_EQ(Count("Level 2 changed on disk, loading it again"), 1);
    EXPECT_TRUE(watch().errors().empty());

    // A save with an error: the level being played stays, the panel lists the file's error lines.
    const Level* playing = level();
    Save("Levels/Level2.json", "{\"name\": \"Level2\", \"components\": [{\"type\": \"Level\", \"title\": 5}]}");
    Frames(2);
    EXPECT_EQ(level(), playing);
    ASSERT_FALSE(watch().errors().empty());
    EXPECT_NE(watch().errors().front().find("Levels/Level2.json"), std::string::npos) << watch().errors().front();
    ASSERT_TRUE(watch().errorPanel.Get());
    EXPECT_TRUE(watch().errorPanel.Get()->activeInHierarchy());

    // A restart (a fall, Replay) meanwhile plays the last good copy again.
    controller().OnResetLevel(false);
    EXPECT_EQ(Title(), "Second");
    EXPECT_EQ(Count("Level 2: playing the last copy that loaded"), 2) << "the trial load and the restart";

    // A change to a prefab the level uses counts as a change of the level; fixed, the panel goes.
    SaveLevel("Third");
    Frames(2);
    EXPECT_EQ(Title(), "Third");
    EXPECT_TRUE(watch().errors().empty());
    EXPECT_FALSE(watch().errorPanel.Get()->activeInHierarchy());
    std::ifstream prefab(root_ / "Prefabs/GrabNode.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(prefab)), std::istreambuf_iterator<char>());
    Save("Prefabs/GrabNode.json", text);
    Frames(2);
    EXPECT_EQ(Count("Level 2 changed on disk, loading it again"), 4);
}

TEST(LevelWatchFiles, AreTheLevelAndEveryPrefabItUsesOnce) {
    const auto files = LevelWatch::FilesOf(1);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front().filename(), "Level1.json");
    int grabNodes = 0;
    for (const auto& f : files) grabNodes += f.filename() == "GrabNode.json";
    EXPECT_EQ(grabNodes, 1);
    EXPECT_GT(files.size(), 3u) << "the character's prefab and the ones inside it";
}

}  // namespace
