#include "engine/assets/resources.h"

#include <gmock/gmock.h>

#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using ResourcesTest = AssetTest;

TEST_F(ResourcesTest, PathsThatAreMalformedEscapeOrAreMissingResolveToNoneWithAnError) {
    Write("Levels/Level1.json", "{}");
    Write("Levels/ok.txt", "");
    fs::create_directories(root_.parent_path() / "handhold_outside");
    {
        std::ofstream(root_.parent_path() / "handhold_outside" / "secret.json") << "{}";
    }
    fs::create_directory_symlink(root_.parent_path() / "handhold_outside", root_ / "Linked");
    fs::create_symlink(root_ / "Levels" / "Level1.json", root_ / "Levels" / "Alias.json");

    struct Case {
        std::string path;
        const char* shown;  ///< how the path appears in the error line
    };
    const Case cases[] = {
        {"", "\"\""},
        {"/etc/passwd", "/etc/passwd"},
        {"../Levels/Level1", "../Levels/Level1"},
        {"Levels/../../x", "Levels/../../x"},
        {"Levels\\Level1", "Levels\\Level1"},
        {std::string("Levels/Level1\0x", 15), "Levels/Level1\\x00x"},
        {"Levels//Level1", "Levels//Level1"},
        {"./Levels/Level1", "./Levels/Level1"},
        {"Levels/", "Levels/"},
        {"Linked/secret", "Linked/secret"},
        {"Levels/Level99", "Levels/Level99"},
        {"Levels/Level1.json", "Levels/Level1.json"},
        {"Levels/ok", "Levels/ok"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_FALSE(Resources::Resolve(c.path, ResourceKind::Json)) << c.shown;
        ASSERT_EQ(loggedErrors().size(), 1u) << c.shown;
        EXPECT_THAT(loggedErrors()[0], HasSubstr(c.shown));
    }
    // A link that stays inside the assets folder is fine.
    EXPECT_EQ(Resources::Resolve("Levels/Alias", ResourceKind::Json), root_ / "Levels/Alias.json");
    EXPECT_EQ(Resources::Resolve("Levels/Level1", ResourceKind::Json), root_ / "Levels/Level1.json");
    fs::remove_all(root_.parent_path() / "handhold_outside");
}

TEST_F(ResourcesTest, EachKindTriesItsExtensionsInOrder) {
    Write("Sounds/jump.ogg", "");
    EXPECT_EQ(Resources::Resolve("Sounds/jump", ResourceKind::Sound), root_ / "Sounds/jump.ogg");
    Write("Sounds/jump.wav", "");
    EXPECT_EQ(Resources::Resolve("Sounds/jump", ResourceKind::Sound), root_ / "Sounds/jump.wav");
    Write("Sprites/hand.png", "");
    Write("Fonts/main.ttf", "");
    EXPECT_EQ(Resources::Resolve("Sprites/hand", ResourceKind::Texture), root_ / "Sprites/hand.png");
    EXPECT_EQ(Resources::Resolve("Fonts/main", ResourceKind::Font), root_ / "Fonts/main.ttf");
    EXPECT_FALSE(Resources::Resolve("Sprites/hand", ResourceKind::Sound));
    EXPECT_THAT(loggedErrors().back(), HasSubstr("tried Sprites/hand.wav, Sprites/hand.ogg"));
}

TEST_F(ResourcesTest, JsonIsParsedOnceUntilTheCacheIsCleared) {
    Write("Data/config.json", R"({"value": 1})");
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("value"), 1);
    Write("Data/config.json", R"({"value": 2})");
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("value"), 1);
    EXPECT_EQ(Resources::GetJson("Data/config"), Resources::GetJson("Data/config"));
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("value"), 2);
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileLineColumnAndByte) {
    Write("Data/bad.json", "{\n  \"a\": 1,\n  \"b\": [1, 2,, 3]\n}");
    std::string error;
    EXPECT_EQ(Resources::GetJson("Data/bad", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("Data/bad.json: line 3, column 14 (byte offset 25): malformed JSON: "));
    ASSERT_EQ(loggedErrors().size(), 1u);
    EXPECT_EQ(loggedErrors()[0], error);
    // A failed load is not cached: the fixed file loads.
    Write("Data/bad.json", "{}");
    EXPECT_TRUE(Resources::LoadJson("Data/bad"));
}

TEST_F(ResourcesTest, EmptyRootRestoresTheSourceTreeAssets) {
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), fs::path(HANDHOLD_ASSETS_DIR));
}

}  // namespace
}  // namespace engine
