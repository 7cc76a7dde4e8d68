// The revive popup: its countdown, the late decline, a failed revive ad and a revive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "tests/support/scoped_ad_front.h"
#include "tests/ui/screens_fixture.h"
#include "ui/base_button.h"
#include "tests/support/case_name.h"

namespace screens_test {
namespace {

// Keeps a log of what the popup reported and how many frames after its opening, so the tests
// compare the whole list at once. A second report then fails a test just as a wrong one does.
class PopupReviveTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(Play());
    }
    // Notes the frame before asking for the popup, because a countdown of zero reports from within
    // the call and must come out as 0 frames. A later Open moves the starting frame but keeps the
    // outcomes already logged.
    void Open() {
        opened = engine::Time::frameCount();
        views().OpenRevive([this](bool revived) { outcomes.push_back({revived, engine::Time::frameCount() - opened}); });
    }
    bool IsOpen() const { return popupRevive().object().activeSelf(); }
    std::string Shown() const { return popupRevive().timerText->text; }

    struct Outcome {
        bool revived;
        int64_t afterFrames;
        bool operator==(const Outcome&) const = default;
    };
    std::vector<Outcome> outcomes;
    int64_t opened = 0;
};

struct CountdownCase {
    const char* name;
    float timeShowRevive;
    /// The numbers shown, one a second.
    std::vector<std::string> shown;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { testsupport::PrintName(c, os); }

class PopupReviveCountdownTest : public PopupReviveTest, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(PopupReviveCountdownTest, CountsWholeSecondsDownAndReportsNoReviveAtZero) {
    const CountdownCase& c = GetParam();
    controller().timeShowRevive = c.timeShowRevive;
    Open();
    // The list holds the starting number as well, so it is one longer than the seconds that pass.
    // Six entries for 5 give 5 s and a report at frame 300; 2.7 shows 2, 1, 0 and reports at frame
    // 120, its fraction dropped. Zero and -1 have one entry, so the popup must have closed before
    // a single frame runs.
    const int64_t seconds = static_cast<int64_t>(c.shown.size()) - 1;
    for (int64_t s = 0; s <= seconds; ++s) {
        EXPECT_EQ(Shown(), c.shown[s]) << "after " << s << " s";
        if (s < seconds) {
            EXPECT_TRUE(IsOpen());
            Frames(60);
        }
    }
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, seconds * 60}}));
    // Two further seconds give a countdown still running the chance to report again.
    Frames(120);
    EXPECT_EQ(outcomes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Times, PopupReviveCountdownTest,
                         ::testing::Values(CountdownCase{"FiveSeconds", 5, {"5", "4", "3", "2", "1", "0"}},
                                           CountdownCase{"AFraction", 2.7f, {"2", "1", "0"}},
                                           CountdownCase{"Zero", 0, {"0"}}, CountdownCase{"Negative", -1, {"-1"}}),
                         testsupport::CaseName{});

TEST_F(PopupReviveTest, TheDeclineShowsAndCountsOnlyAfterTheCloseDelay) {
    Open();
    EXPECT_FALSE(Tappable("ButtonNoThanks"));
    popupRevive().OnExit();
    EXPECT_TRUE(IsOpen()) << "declining before 2.5 s is ignored";
    // At 60 frames a second 2.5 s is 150 frames, so this stops one frame short and the next step
    // lands on the limit.
    Frames(149);
    EXPECT_FALSE(Tappable("ButtonNoThanks"));
    Frames(1);
    ASSERT_TRUE(Tap("ButtonNoThanks"));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, 150}}));
    // Longer than the whole 5 s countdown, so one that outlived the decline would have added a
    // second outcome by now.
    Frames(300);
    EXPECT_EQ(outcomes.size(), 1u) << "the countdown ended with the popup";
}

TEST_F(PopupReviveTest, AFailedReviveAdShowsTheToastAndTheCountdownGoesOn) {
    Open();
    EXPECT_FALSE(Tappable("ButtonRevive")) << "out of reach while it scales in";
    Frames(20);
    ASSERT_TRUE(Tap("ButtonRevive"));
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(views().notify->isShow);
    EXPECT_EQ(views().notify->txtNotify->text, "No Ads Available");
    // With the 20 frames before the tap this passes the end of the countdown. The report still
    // comes 300 frames after the opening, so the failed ad neither paused nor restarted it.
    Frames(300);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{false, 300}}));
}

TEST_F(PopupReviveTest, AnEarnedReviveStopsTheCountdownAndReportsOnce) {
    testsupport::ScopedAdFront ads(true);
    Open();
    Frames(90);
    ASSERT_TRUE(Tap("ButtonRevive"));
    EXPECT_EQ(ads.rewardeds, 1);
    EXPECT_FALSE(views().notify->isShow);
    EXPECT_FALSE(IsOpen());
    // Frame 490 in all, well past frame 300 where the countdown would have reported no revive.
    Frames(400);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{{true, 90}}));

    Open();  // a later opening starts afresh
    EXPECT_EQ(Shown(), "5");
    EXPECT_FALSE(Tappable("ButtonNoThanks"));
    EXPECT_EQ(popupRevive().container->transform().localScale().x, 0) << "it scales in";
    Frames(20);
    EXPECT_EQ(popupRevive().container->transform().localScale().x, 1);
}

}  // namespace
}  // namespace screens_test
