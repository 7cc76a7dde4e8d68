/*
 * Checks how progress and settings pass through DataManager into the preferences store, and how
 * CheckUnlockNextLevel moves the stored highest and passed levels on after a win. The fixture
 * gives each of its tests a fresh in-memory store and resets the static singletons, so no test
 * sees another's values. Attribution events are observed as lines in the captured log. The test of
 * the files on disk stands outside the fixture and installs its own store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/prefs.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/key_config.h"
#include "services/services.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

class ProgressTest : public ::testing::Test {
protected:
    // The analytics trace has to be on before a test acts, since it puts the lines that events()
    // looks for into the log.
    void SetUp() override {
        GameController::Instance.Reset();
        GameManager::ResetInstance();
        SoundManager::ResetInstance();
        engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
        engine::Log::EnableTrace("analytics");
    }
    void TearDown() override {
        engine::Log::DisableAllTraces();
        engine::Prefs::Reset();
        services::Services::Reset();
    }
    engine::PrefsStore& store() { return engine::Prefs::Get(); }

    // The text stops before the level number, so a line such as "af completed_level_11" is found
    // whatever the level. It covers what was captured since the last Clear().
    std::vector<std::string> events() const { return log_.Containing("af completed_level"); }

    testsupport::ScopedLogCapture log_;
};

TEST_F(ProgressTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(DataManager::GetHighestLevel(), 1);
    EXPECT_EQ(DataManager::GetMaxLevelPass(), 0);
    EXPECT_TRUE(DataManager::GetSoundStatus());
    EXPECT_TRUE(DataManager::GetMusicStatus());
    EXPECT_FALSE(DataManager::GetRateViewStatus());
    EXPECT_EQ(DataManager::GetLastTimeShowRate(), 0);
    EXPECT_TRUE(store().AllSorted().empty()) << "reading writes nothing";
}

TEST_F(ProgressTest, EachAccessorUsesItsKeyAndBooleansAreOneOrZero) {
    DataManager::SetHighestLevel(12);
    DataManager::SetMaxLevelPass(11);
    DataManager::SetSoundStatus(false);
    DataManager::SetMusicStatus(true);
    DataManager::SetRateViewStatus(true);
    DataManager::SetLastTimeShowRate(1700000000);
    // Sorted by key, with numbers and switches as text. The whole store is compared, so a setter
    // that wrote an extra key would fail here too.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"KRV_HAS_RATE_5", "1"},     {"KRV_HIGHEST_LEVEL", "12"}, {"KRV_LAST_TIME_SHOW_RATE", "1700000000"},
        {"KRV_MAX_LEVEL_PASS", "11"}, {"KRV_MUSIC", "1"},          {"KRV_SOUND", "0"}};
    EXPECT_EQ(store().AllSorted(), expected);
    // Of the six setters called above, just SetMaxLevelPass reports an event, and the event names
    // the level passed.
    EXPECT_EQ(events(), (std::vector<std::string>{"af completed_level_11"}));

    // Written past the setter, which stores a switch as 1 or 0 and so could not produce a 2.
    store().SetInt(KeyConfig::KEY_MUSIC, 2);
    EXPECT_FALSE(DataManager::GetMusicStatus()) << "only a stored 1 reads as true";
    store().SetString(KeyConfig::KEY_SOUND, "1");
    EXPECT_TRUE(DataManager::GetSoundStatus()) << "a text reads as absent: the default";
}

TEST(ProgressStore, AWriteIsOnDiskWhenTheSetterReturns) {
    const testsupport::TempDir tmp;
    const auto dir = tmp.path() / "data";
    engine::Prefs::Install(engine::PrefsStore::Open(dir.string()));
    DataManager::SetHighestLevel(9);
    // A second store opened on the same folder, while the first is still installed, finds the 9
    // only if the setter has already written it out.
    EXPECT_EQ(engine::PrefsStore::Open(dir.string())->GetInt(KeyConfig::KEY_HIGHEST_LEVEL), 9);
    engine::Prefs::Reset();
}

TEST_F(ProgressTest, CheckUnlockNextLevelDerivesProgressFromTheStoredHighestLevel) {
    // A win on the highest level raises it by one, 7 to 8, except at 50, which stays 50. The
    // passed level and its event depend on what was recorded before: level 7 with 6 passed gives 7
    // and an event, with 7 already passed it gives no event.
    struct Case {
        const char* what;
        int highest, passed, current;  // before; passed -1 = absent
        int expectHighest, expectPassed;
        bool event;
    } cases[] = {
        {"winning the highest unlocked level", 7, 6, 7, 8, 7, true},
        {"replaying an earlier level", 7, 6, 3, 7, 6, false},
        {"the last level stays the highest; no attribution event above 20", 50, 49, 50, 50, 50, false},
        {"level 20 is the last with an attribution event", 20, 19, 20, 21, 20, true},
        {"already recorded as passed", 7, 7, 7, 8, 7, false},
        {"fresh install on level 1", 1, -1, 1, 2, 1, true},
    };
    engine::Runtime runtime;
    runtime.scene().CreateObject("GameController")->AddComponent<GameController>();
    GameManager* gm = GameManager::Instance();
    for (const Case& c : cases) {
        store().DeleteAll();
        log_.Clear();
        DataManager::SetHighestLevel(c.highest);
        // Not set through SetMaxLevelPass, whose own event would be counted along with the one
        // under test. With -1 the key stays absent, as on a fresh install.
        if (c.passed >= 0) store().SetInt(KeyConfig::KEY_MAX_LEVEL_PASS, c.passed);
        gm->currentLevel = c.current;
        gm->CheckUnlockNextLevel();
        EXPECT_EQ(DataManager::GetHighestLevel(), c.expectHighest) << c.what;
        EXPECT_EQ(DataManager::GetMaxLevelPass(), c.expectPassed) << c.what;
        EXPECT_EQ(events().size(), c.event ? 1u : 0u) << c.what;
    }
}

TEST_F(ProgressTest, TheAppManagerIsOneAndStartsOnTheHighestUnlockedLevel) {
    // Stored before the managers exist, so the first one finds the 5 when it starts.
    DataManager::SetHighestLevel(5);
    engine::Runtime runtime;
    GameManager* first = runtime.scene().CreateObject("A")->AddComponent<GameManager>();
    engine::Object* second = runtime.scene().CreateObject("B");
    second->AddComponent<GameManager>();
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(runtime.scene().Find("B"), nullptr) << "a second app manager destroys itself";
    EXPECT_EQ(first->GetCurrentPlayLevel(), 5);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

}  // namespace
