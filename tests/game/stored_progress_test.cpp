// Stored progress that names a level this build does not ship (a build with more levels stored it, or
// the store holds nonsense): the game still opens on a level it has, and the stored number is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/key_config.h"
#include "tests/support/case_name.h"
#include "tests/ui/screens_fixture.h"

namespace screens_test {
namespace {

struct StoredCase {
    const char* name;
    int stored;
    int opened;  ///< with two levels shipped
};
void PrintTo(const StoredCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class StoredProgressTest : public ScreensFixture, public ::testing::WithParamInterface<StoredCase> {
protected:
    /// The app's start as the player sees it: the first frame reads the store, then the loading
    /// screen hands over to gameplay.
    void Launch() {
        controller().maxLevel = 2;
        Frames(1);
        views().ShowOpenAppGameplay();
        Frames(1);
    }
};

TEST_P(StoredProgressTest, OpensAShippedLevelAndKeepsTheStoredNumber) {
    const StoredCase& c = GetParam();
    engine::Prefs::Get().SetInt(KeyConfig::KEY_HIGHEST_LEVEL, c.stored);
    Launch();
    ASSERT_TRUE(ExpectLevelLoaded(c.opened));
    EXPECT_EQ(manager().currentLevel, c.opened);
    EXPECT_EQ(hud().txtLevel->text, "Level " + std::to_string(c.opened));
    EXPECT_EQ(Count("Level " + std::to_string(c.opened) + " loaded"), 1);
    EXPECT_EQ(engine::Prefs::Get().GetInt(KeyConfig::KEY_HIGHEST_LEVEL, 1), c.stored) << "reading writes nothing";

    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredProgressTest,
                         ::testing::Values(StoredCase{"BeyondTheLastLevel", 7, 2}, StoredCase{"Zero", 0, 1},
                                           StoredCase{"Negative", -2, 1}),
                         testsupport::CaseName{});

TEST_F(StoredProgressTest, AWinOnLevelOneUnlocksLevelTwoWhateverNonsenseWasStored) {
    engine::Prefs::Get().SetInt(KeyConfig::KEY_HIGHEST_LEVEL, -2);
    Launch();
    ASSERT_TRUE(ExpectLevelLoaded(1));
    WinLevel();
    EXPECT_EQ(engine::Prefs::Get().GetInt(KeyConfig::KEY_HIGHEST_LEVEL, 0), 2);
    EXPECT_EQ(engine::Prefs::Get().GetInt(KeyConfig::KEY_MAX_LEVEL_PASS, 0), 1);
}

TEST_F(StoredProgressTest, BackLeavesAGameplayViewWhoseLevelFailedToLoad) {
    std::filesystem::remove(root_ / "Levels" / "Level1.json");
    engine::Resources::ClearCache();
    engine::Log::EnableTrace("ads");
    Launch();
    ASSERT_EQ(level(), nullptr);
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel);
    EXPECT_EQ(Count("PrivateAdManager.ShowInter"), 1);
}

}  // namespace
}  // namespace screens_test
