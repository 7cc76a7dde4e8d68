// The main menu: the settings group folding and unfolding one button after another while presses
// wait, the switches stored and applied at once, Play's interstitial by remote switch, and the
// rate button.
#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "game/data_manager.h"
#include "tests/support/scoped_ad_front.h"
#include "tests/ui/screens_fixture.h"
#include "ui/base_button.h"
#include "ui/menu/main_view.h"
#include "ui/rating/rate_controller.h"
#include "ui/rating/rate_popup.h"

namespace screens_test {
namespace {

// Opens the main menu over a started game and works its buttons through real taps. The settings
// tests follow a timed animation: they tap, let part of it run, and read the sub-buttons' scales
// to see how far it has come. The switch and rate tests unfold the group first, because a folded
// button cannot be tapped. Results are read from the stored settings, the audio source, the view
// state and the ad counter.
class MainViewTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        UseShippedRemoteConfig();
        ASSERT_TRUE(Play());
        views().ShowMain();
        Frames(1);
    }
    MainView& menu() const { return *views().mainView->GetComponent<MainView>(); }
    /// The x scale of each sub-button, in unfolding order.
    std::vector<float> Scales() const {
        std::vector<float> out;
        for (const auto& b : menu().subSettingButtons) out.push_back(b->object().transform().localScale().x);
        return out;
    }
};

TEST_F(MainViewTest, SettingsUnfoldOneAfterAnotherFoldInReverseAndIgnorePressesMeanwhile) {
    ASSERT_EQ(menu().subSettingButtons.size(), 3u);
    EXPECT_EQ(Scales(), (std::vector<float>{0, 0, 0})) << "folded at start";
    EXPECT_FALSE(Tappable("ButtonMusic")) << "a folded button cannot be reached";

    ASSERT_TRUE(Tap("ButtonSetting"));
    EXPECT_TRUE(menu().settingGroupShowing) << "flipped at once";
    // Stops partway, when the first button is at full size and the last has not begun, which is
    // what tells a staggered unfolding from a simultaneous one.
    Seconds(0.2f);
    std::vector<float> s = Scales();
    EXPECT_FLOAT_EQ(s[0], 1);
    EXPECT_EQ(s[2], 0) << "the last waits for the others";
    // If this press were taken, settingGroupShowing would flip back to false and the group would
    // fold.
    ASSERT_TRUE(Tap("ButtonSetting"));  // ignored while it animates
    EXPECT_TRUE(menu().settingGroupShowing);
    // Makes 0.6 s since the first tap, enough for all three to finish.
    Seconds(0.4f);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1, 1}));
    EXPECT_FALSE(menu().isPlaySettingAnim);
    EXPECT_TRUE(Tappable("ButtonMusic") && Tappable("ButtonSound") && Tappable("ButtonRate"));

    ASSERT_TRUE(Tap("ButtonSetting"));
    Seconds(0.2f);
    // The mirror of the earlier check: after the same 0.2 s the last button is already gone while
    // the first is still at full size.
    s = Scales();
    EXPECT_EQ(s[2], 0) << "folding starts from the last";
    EXPECT_FLOAT_EQ(s[0], 1);
    Seconds(0.4f);
    EXPECT_EQ(Scales(), (std::vector<float>{0, 0, 0}));
    EXPECT_FALSE(menu().settingGroupShowing);
}

TEST_F(MainViewTest, TheSwitchesStoreApplyAndSwapTheirIcons) {
    menu().OnSetting();
    // Longer than the 0.6 s in which the unfolding test sees the group finish, so the sub-buttons
    // can be tapped.
    Seconds(0.7f);
    SoundManager& sound = *SoundManager::Instance();
    ASSERT_TRUE(Tap("ButtonMusic"));
    EXPECT_FALSE(DataManager::GetMusicStatus());
    // Muting works through the source's volume, so the change is visible at once, without a frame
    // in between.
    EXPECT_EQ(sound.bgmAudioSource->volume(), 0);
    EXPECT_FALSE(menu().isMusicOn);
    EXPECT_EQ(menu().musicImage->sprite, menu().musicDisableSprite);

    ASSERT_TRUE(Tap("ButtonSound"));
    EXPECT_FALSE(DataManager::GetSoundStatus());
    EXPECT_EQ(menu().soundImage->sprite, menu().soundDisableSprite);

    ASSERT_TRUE(Tap("ButtonMusic"));
    EXPECT_TRUE(DataManager::GetMusicStatus());
    EXPECT_EQ(sound.bgmAudioSource->volume(), 1);
    EXPECT_EQ(menu().musicImage->sprite, menu().musicEnableSprite);
    // Sound was switched off above, and turning music on again must not bring it back.
    EXPECT_FALSE(DataManager::GetSoundStatus()) << "each switch keeps to its own setting";
}

TEST_F(MainViewTest, PlayAsksForAnInterstitialOnlyWhenTheRemoteSwitchSaysSo) {
    for (const bool remote : {false, true}) {
        // Play leaves for gameplay, so the second round has to return to the menu before it can
        // tap again.
        views().ShowMain();
        engine::Prefs::Get().SetInt("show_inter_startplaying", remote ? 1 : 0);
        // Created anew in each round, so the count covers that round's tap only.
        testsupport::ScopedAdFront ads(true);
        ASSERT_TRUE(Tap("ButtonPlay"));
        EXPECT_EQ(views().GetViewState(), ViewState::GamePlay);
        EXPECT_EQ(ads.inters, remote ? 1 : 0) << "show_inter_startplaying " << remote;
    }
}

// Opening the popup by hand must leave the stored time of the last showing at 0.
TEST_F(MainViewTest, RateOpensThePopupAtOnceWithoutStoringATime) {
    menu().OnSetting();
    Seconds(0.7f);
    ASSERT_TRUE(Tap("ButtonRate"));
    EXPECT_TRUE(RateController::instance->ratePopup->object().activeSelf());
    EXPECT_EQ(DataManager::GetLastTimeShowRate(), 0);
}

}  // namespace
}  // namespace screens_test
