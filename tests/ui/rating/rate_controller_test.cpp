// The rating prompt: when the level select's opening and a milestone win may open it, what each
// star does, and the clock set back.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "tests/ui/screens_fixture.h"
#include "ui/rating/rate_controller.h"
#include "ui/rating/rate_popup.h"
#include "ui/rating/time_utils.h"

namespace screens_test {
namespace {

/// A fixed wall clock, one day after the stored times of these tests begin.
constexpr double kNow = 1'800'000'000;

// Runs the prompt on two separate times: game time, which moves with the frames, and the wall
// clock, which stands still until a test changes clock_. Waiting with Seconds therefore never
// alters how long ago the prompt was last shown.
class RateControllerTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Has to come before Play, which runs the first frame.
        UseShippedRemoteConfig();
        // The function reads clock_ at each call, so a test moves the time by changing the field
        // alone.
        engine::Platform::SetClock([this] { return clock_; });
        ASSERT_TRUE(Play());
    }
    void TearDown() override {
        // The installed clock holds a pointer to this fixture, so it is taken out before the
        // fixture goes; a later reading would otherwise use a dead object.
        engine::Platform::SetClock({});
        ScreensFixture::TearDown();
    }
    RateController& rate() const { return *RateController::instance; }
    bool PopupOpen() const { return rate().ratePopup->object().activeSelf(); }
    /// The stars lit now, 1-based.
    std::vector<int> Lit() const {
        std::vector<int> out;
        for (size_t i = 0; i < rate().ratePopup->stars.size(); ++i) {
            if (rate().ratePopup->stars[i]->activeSelf()) out.push_back(static_cast<int>(i) + 1);
        }
        return out;
    }
    /// The clock's count now, as the prompt stores it.
    int32_t Now() const { return TimeUtils::CurrentTimeInSecond(); }
    double clock_ = kNow;
};

TEST_F(RateControllerTest, EachTriggerOpensThePromptHalfASecondLaterOnlyWhenEveryCheckPasses) {
    // Each refused row differs from an opening row in one value, so a failure points at one check.
    // The level select rows vary the time played, 601 s against 540 s; the milestone rows vary the
    // remote switch, the five stars and the 600 s wait.
    const struct {
        const char* name;
        bool remote, rated5;
        bool levelSelect;      ///< the trigger: the level select's opening (true) or a win of level 15
        float playedSeconds;   ///< of this launch before the trigger
        int32_t sinceLastShow; ///< seconds on the clock since the stored opening
        bool opens;
    } cases[] = {
        {"a milestone win in the first minute", true, false, false, 30, 100000, true},
        {"the level select after ten minutes", true, false, true, 601, 100000, true},
        {"the level select after nine minutes", true, false, true, 540, 100000, false},
        {"remote config says no", false, false, false, 30, 100000, false},
        {"five stars given once", true, true, false, 30, 100000, false},
        {"shown 599 s ago", true, false, false, 30, 599, false},
        {"shown 600 s ago", true, false, false, 30, 600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a new session. Tearing down first keeps the pairs matched: it ends the
        // session the framework set up, and the framework's own TearDown ends the last one.
        TearDown();
        SetUp();
        engine::Prefs::Get().SetInt("rating_popup", c.remote ? 1 : 0);
        DataManager::SetRateViewStatus(c.rated5);
        // The stored time is moved back rather than the clock forward, so the wall clock reads the
        // same in every row.
        DataManager::SetLastTimeShowRate(Now() - c.sinceLastShow);
        Seconds(c.playedSeconds);
        if (c.levelSelect) {
            views().ShowLevelSelect();
        } else {
            rate().CheckLevelToShowRatePopup(15);
        }
        // 27 frames, then 6 more, which puts the two looks on either side of the 30 frames that
        // make half a second.
        Seconds(0.45f);
        EXPECT_FALSE(PopupOpen()) << "not before half a second";
        Seconds(0.1f);
        EXPECT_EQ(PopupOpen(), c.opens);
        if (c.opens) {
            EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3, 4})) << "opens with four stars lit";
            // Exact equality holds because the wall clock has not moved while the frames ran.
            EXPECT_EQ(DataManager::GetLastTimeShowRate(), Now());
        }
    }
}

TEST_F(RateControllerTest, OnlyTheListedLevelsWinsAreChecked) {
    // The levels next to 15 and the one before 30. One wait serves all three, since a prompt
    // started by any of them would be open after a second.
    for (const int level : {14, 16, 29}) rate().CheckLevelToShowRatePopup(level);
    Seconds(1);
    EXPECT_FALSE(PopupOpen());
    rate().CheckLevelToShowRatePopup(30);
    Seconds(1);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(RateControllerTest, FourStarsCloseWithoutStoringFiveStarsEndThePromptsAndOpenTheStore) {
    rate().ShowRate();
    Seconds(0.35f);  // grown enough to be tapped
    ASSERT_TRUE(Tap("ButtonStar4"));
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3, 4}));
    // 15 frames after the tap, then 21, either side of the 18 frames that make 0.3 s.
    Seconds(0.25f);
    EXPECT_TRUE(PopupOpen());
    Seconds(0.1f);
    EXPECT_FALSE(PopupOpen()) << "closed 0.3 s after the tap";
    EXPECT_FALSE(DataManager::GetRateViewStatus());
    EXPECT_EQ(Count("Open URL"), 0);

    // Opens again although the wall clock has not moved since the first opening: the 600 s wait
    // applies to the triggers, not to a direct ShowRate.
    rate().ShowRate();
    Seconds(0.35f);
    ASSERT_TRUE(Tap("ButtonStar5"));
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(DataManager::GetRateViewStatus());
    EXPECT_EQ(Count("Open URL market://details?id=" + rate().packageIdentifier), 1);
    Seconds(0.35f);
    EXPECT_FALSE(PopupOpen());

    clock_ += 100000;
    rate().CheckLevelToShowRatePopup(50);
    Seconds(1);
    EXPECT_FALSE(PopupOpen()) << "never again after five stars";
}

TEST_F(RateControllerTest, CloseEndsThePopupWithoutARating) {
    rate().ShowRate();
    Seconds(0.35f);
    ASSERT_TRUE(Tap("ButtonRateClose"));
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(DataManager::GetRateViewStatus());
}

TEST_F(RateControllerTest, AClockSetBackWaitsUntilItPassesTheStoredTimeByTheThreshold) {
    DataManager::SetLastTimeShowRate(Now());
    // The time since the last opening is now -3600 s, which must count as too short.
    clock_ -= 3600;  // an hour back
    rate().CheckLevelToShowRatePopup(15);
    Seconds(1);
    EXPECT_FALSE(PopupOpen());
    // Makes up the hour and adds 599 s. The refused checks must leave the stored time alone, or
    // the single second added below would not be enough to reach 600.
    clock_ += 3600 + 599;
    rate().CheckLevelToShowRatePopup(15);
    Seconds(1);
    EXPECT_FALSE(PopupOpen()) << "599 s past the stored time";
    clock_ += 1;
    rate().CheckLevelToShowRatePopup(15);
    Seconds(1);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(RateControllerTest, WinningLevel15OpensThePromptHalfASecondAfterTheWinsCheckAndFiveStarsEndIt) {
    ASSERT_TRUE(Play(15));
    WinLevel();
    // WinLevel has already run 2 s, so the half second counts from the check at the end of the
    // win, not from the win itself.
    EXPECT_EQ(Count("Show rate popup"), 0);
    Seconds(0.5f);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Count("Show rate popup"), 1);
    Seconds(0.3f);
    ASSERT_TRUE(Tap("ButtonStar5"));
    // Read from the prefs directly, which also ties the test to the key the rating is stored
    // under.
    EXPECT_EQ(engine::Prefs::Get().GetInt("KRV_HAS_RATE_5", 0), 1);
    EXPECT_EQ(Count("Open URL market://details?id="), 1);
}

}  // namespace
}  // namespace screens_test
