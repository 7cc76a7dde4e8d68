/*
 * Checks how resource names turn into files below one assets root and how JSON files are loaded
 * and kept. The fixture's Write puts small files under root_, then Resolve maps a name without
 * extension, plus a kind, to a full path. LoadJson and GetJson build on such names and keep what
 * they parse until ClearCache. Failures are seen either in the captured log or in an error string
 * handed in by the caller. The root and the cache belong to Resources itself, not to an object, so
 * order matters: rewriting a file shows up only after ClearCache.
 */
#include "engine/assets/resources.h"

#include <gmock/gmock.h>

#include "tests/engine/assets/asset_test_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using ResourcesTest = AssetTest;

TEST_F(ResourcesTest, PathsThatAreMalformedEscapeOrAreMissingResolveToNoneWithAnError) {
    Write("Levels/Level1.json", "{}");
    // The file exists, but .txt is no JSON extension, so "Levels/ok" must still fail.
    Write("Levels/ok.txt", "");
    fs::create_directories(root_.parent_path() / "handhold_outside");
    {
        std::ofstream(root_.parent_path() / "handhold_outside" / "secret.json") << "{}";
    }
    // Linked/secret names a real JSON file, so its refusal can only come from where the link
    // leads, not from a missing file.
    fs::create_directory_symlink(root_.parent_path() / "handhold_outside", root_ / "Linked");
    fs::create_symlink(root_ / "Levels" / "Level1.json", root_ / "Levels" / "Alias.json");

    struct Case {
        std::string path;
        const char* shown;  ///< how the path appears in the error line
    };
    // The explicit length 15 matters for the name with a NUL: 13 characters of "Levels/Level1",
    // the NUL and the x. Built from a plain C string it would end at 13 and name a valid file.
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
        // Cleared for each path, so the count of one below belongs to this path alone.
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
    // With both files present .wav wins over .ogg, and the second Resolve sees the new file at
    // once, so the earlier answer is not reused.
    Write("Sounds/jump.wav", "");
    EXPECT_EQ(Resources::Resolve("Sounds/jump", ResourceKind::Sound), root_ / "Sounds/jump.wav");
    Write("Sprites/hand.png", "");
    Write("Fonts/main.ttf", "");
    EXPECT_EQ(Resources::Resolve("Sprites/hand", ResourceKind::Texture), root_ / "Sprites/hand.png");
    EXPECT_EQ(Resources::Resolve("Fonts/main", ResourceKind::Font), root_ / "Fonts/main.ttf");
    // hand.png exists, yet a Sound lookup tries just .wav and .ogg; the error lists both in the
    // order tried.
    EXPECT_FALSE(Resources::Resolve("Sprites/hand", ResourceKind::Sound));
    EXPECT_THAT(loggedErrors().back(), HasSubstr("tried Sprites/hand.wav, Sprites/hand.ogg"));
}

TEST_F(ResourcesTest, JsonIsParsedOnceUntilTheCacheIsCleared) {
    Write("Data/config.json", R"({"value": 1})");
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("value"), 1);
    Write("Data/config.json", R"({"value": 2})");
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("value"), 1);
    // Equal pointers show that the second call returns the stored value rather than a new parse.
    EXPECT_EQ(Resources::GetJson("Data/config"), Resources::GetJson("Data/config"));
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadJson("Data/config")->at("value"), 2);
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileLineColumnAndByte) {
    Write("Data/bad.json", "{\n  \"a\": 1,\n  \"b\": [1, 2,, 3]\n}");
    std::string error;
    EXPECT_EQ(Resources::GetJson("Data/bad", &error), nullptr);
    EXPECT_THAT(error, HasSubstr("Data/bad.json: line 3, column 14 (byte offset 25): malformed JSON: "));
    EXPECT_TRUE(loggedErrors().empty()) << "a caller that takes the line reports it in its own form";
    // Without an error argument the same text goes to the log instead.
    EXPECT_EQ(Resources::GetJson("Data/bad"), nullptr);
    EXPECT_THAT(loggedErrors(), ElementsAre(error));
    // A failed load is not cached: the fixed file loads.
    Write("Data/bad.json", "{}");
    EXPECT_TRUE(Resources::LoadJson("Data/bad"));
}

TEST_F(ResourcesTest, EveryFailureOfTheJsonLibraryIsAnErrorNamingTheFile) {
    // Brackets at offsets 0 to 255 open the 256 permitted levels; the one at offset 256 is
    // refused, which is column 257.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        std::string text;
        const char* error;
    } kCases[] = {
        {R"({"position": [1e999, 0]})", "line 1, column 15 (byte offset 14): number overflow parsing '1e999'"},
        {"{\n\"speed\": -1e400}", "line 2, column 10 (byte offset 11): number overflow parsing '-1e400'"},
        {deep, "line 1, column 257 (byte offset 256): nested more than 256 levels deep"},
        {"{\"name\": \"\xff\"}", "malformed JSON: syntax error while parsing value - invalid string: ill-formed UTF-8"},
        {R"({"name": "L", "children": [)", "malformed JSON: syntax error while parsing value - unexpected end of input"},
        {R"({"a": "[[[[", "b": 1})", nullptr},  // brackets inside a text are no nesting
    };
    for (const auto& c : kCases) {
        // The rows share one path, so a value kept from an earlier load would hide the new text.
        Resources::ClearCache();
        Write("Data/bad.json", c.text);
        std::string error;
        const nlohmann::json* j = nullptr;
        // The JSON library reports bad input by throwing; GetJson has to turn that into null and a
        // message.
        EXPECT_NO_THROW(j = Resources::GetJson("Data/bad", &error));
        if (!c.error) {
            EXPECT_NE(j, nullptr) << error;
            continue;
        }
        EXPECT_EQ(j, nullptr);
        EXPECT_THAT(error, AllOf(StartsWith("Data/bad.json: "), HasSubstr(c.error))) << c.text.substr(0, 40);
    }
}

TEST_F(ResourcesTest, EmptyRootRestoresTheSourceTreeAssets) {
    Resources::SetRoot({});
    EXPECT_EQ(Resources::Root(), fs::path(HANDHOLD_ASSETS_DIR));
}

}  // namespace
}  // namespace engine
