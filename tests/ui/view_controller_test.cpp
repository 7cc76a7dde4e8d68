// Switching views: the view state, which roots are shown, the music each view restarts, the level
// select's first-opening flag and the banner after the loading screen.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/game_manager.h"
#include "tests/ui/screens_fixture.h"
#include "ui/menu/level_select_view.h"

namespace screens_test {
namespace {

/// Stands in for the level select screen to record what it is told.
class RecordingLevelSelect : public LevelSelectView {
    ENGINE_COMPONENT(RecordingLevelSelect)
    std::vector<bool> opens;
    // Does not call the base class, so the real screen's opening work is left out and the flag is
    // only noted.
    void OnOpen(bool firstOpen) override { opens.push_back(firstOpen); }
};

// Starts each test on the loading screen: one frame is run and Play is not called. The audio and
// ads trace is switched on before that frame, since the tests count and time its lines.
class ViewControllerTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Log::EnableTrace("audio,ads");
        Frames(1);
    }
    // Looks at the object's own switch and ignores its parents; a null object counts as hidden.
    bool Shown(const engine::Object* o) const { return o && o->activeSelf(); }
    bool HudShown() const { return Shown(views().gamePlay.Get()); }
    bool MainShown() const { return Shown(views().mainView.Get()); }
    bool SelectShown() const { return Shown(&views().levelSelectView->object()); }
};

TEST_F(ViewControllerTest, StartsOnTheLoadingScreenWithEveryViewHidden) {
    EXPECT_EQ(views().GetViewState(), ViewState::None);
    EXPECT_TRUE(loading().object().activeInHierarchy());
    EXPECT_FALSE(HudShown() || MainShown() || SelectShown());
    EXPECT_FALSE(views().notify->object().activeSelf());
}

TEST_F(ViewControllerTest, EachSwitchSetsTheStateShowsOneViewAndRestartsItsMusic) {
    views().ShowGamePlay();
    EXPECT_EQ(views().GetViewState(), ViewState::GamePlay);
    EXPECT_TRUE(HudShown() && !MainShown() && !SelectShown());
    views().ShowGamePlay();
    // The counts run over the whole test. They stay at 1 here and reach 2 at the end, after
    // gameplay was left and entered again from the menu.
    EXPECT_EQ(Count("Level 1 loaded"), 1) << "gameplay already up: nothing reloads";
    EXPECT_EQ(Count("audio play gameplay"), 1) << "nor does its music restart";

    views().ShowLevelSelect();
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel);
    EXPECT_TRUE(!HudShown() && !MainShown() && SelectShown());
    EXPECT_EQ(Count("audio play level_select"), 1);

    // Called twice on purpose: unlike gameplay, a repeated switch to the menu does start its music
    // again, which gives the count of 2.
    views().ShowMain();
    views().ShowMain();
    EXPECT_EQ(views().GetViewState(), ViewState::Main);
    EXPECT_TRUE(!HudShown() && MainShown() && !SelectShown());
    EXPECT_EQ(Count("audio play home_screen"), 2) << "the home music restarts on every switch";

    ASSERT_TRUE(Tap("ButtonPlay"));
    EXPECT_EQ(views().GetViewState(), ViewState::GamePlay);
    EXPECT_EQ(Count("Level 1 loaded"), 2);
    EXPECT_EQ(Count("audio play gameplay"), 2);
}

TEST_F(ViewControllerTest, TheLevelSelectIsToldOnlyOfItsFirstOpening) {
    engine::Object& select = views().levelSelectView->object();
    auto* recorder = select.AddComponent<RecordingLevelSelect>();
    // The recorder sits on the same object as the real component, so the controller still shows
    // and hides the same root while its OnOpen call reaches the recorder.
    views().levelSelectView = recorder;
    for (int i = 0; i < 3; ++i) views().ShowLevelSelect();
    EXPECT_EQ(recorder->opens, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(views().countOpenLevelSelect, 3);
}

TEST_F(ViewControllerTest, BackButtonsWalkFromGameplayToTheMenuAndAskForInterstitials) {
    views().ShowOpenAppGameplay();
    ASSERT_TRUE(Tap("ButtonBack"));
    EXPECT_EQ(views().GetViewState(), ViewState::SelectLevel);
    EXPECT_EQ(level(), nullptr) << "the level is left";
    ASSERT_TRUE(Tap("ButtonLevelSelectBack"));
    EXPECT_EQ(views().GetViewState(), ViewState::Main);
    // One request for each of the two back taps.
    EXPECT_EQ(Count("PrivateAdManager.ShowInter isResume false"), 2);
    EXPECT_FALSE(Tappable("ButtonBack")) << "the HUD's buttons are gone with it";
}

TEST_F(ViewControllerTest, EndingTheLoadingEarlyShowsGameplayAndTheBannerHalfASecondLater) {
    Frames(30);
    // Taken half a second into the loading, before the hand-over, to compare with the bar a second
    // later.
    const float fill = loading().slider->GetFillAmount();
    views().ShowOpenAppGameplay();
    // Read straight after the hand-over with no frame between, so the banner's delay can be
    // checked to the frame: 30 frames are half a second. Comparing the full list also shows that
    // the banner was asked for once.
    const int64_t handOver = engine::Time::frameCount();
    EXPECT_TRUE(LoadingScreen::isLoadingComplete);
    EXPECT_FALSE(loading().container->activeSelf());
    EXPECT_EQ(views().GetViewState(), ViewState::GamePlay);
    Frames(60);
    EXPECT_EQ(loading().slider->GetFillAmount(), fill) << "the bar stays where it was";
    EXPECT_EQ(FramesOf("PrivateAdManager.ShowMediationBanner"), (std::vector<int64_t>{handOver + 30}));

    views().ShowOpenAppGameplay();  // an app-open ad closing late: the hand-over repeats harmlessly
    // One frame more than the banner's delay, so the second request has been made. The level is
    // still loaded only once because gameplay was already up.
    Frames(31);
    EXPECT_EQ(Count("Level 1 loaded"), 1);
    EXPECT_EQ(Count("PrivateAdManager.ShowMediationBanner"), 2);
}

}  // namespace
}  // namespace screens_test
