/*
 * Connects the main menu's buttons to gameplay, the settings group, the sound switches and the
 * rating popup. Awake binds the handlers and draws both switch icons from the stored statuses.
 * Each switch handler follows one order: store the flipped status, apply it through SoundManager,
 * then redraw the icon from storage. The settings group is animated by a tween sequence, and a
 * flag blocks further presses until that ends.
 */
#include "ui/menu/main_view.h"

#include "ads/private_ad_manager.h"
#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "sdk/remote_config/qx_data.h"
#include "ui/base_button.h"
#include "ui/rating/rate_controller.h"
#include "ui/view_controller.h"

namespace {

// An unset button is skipped, so a layout without one of them still gets the others bound.
void Bind(const engine::Handle<BaseButton>& button, std::function<void()> handler) {
    if (BaseButton* b = button.Get()) b->onClick.AddListener(std::move(handler));
}

void ShowIcon(const engine::Handle<engine::Image>& image, bool on, const MainView::SpritePtr& onSprite,
              const MainView::SpritePtr& offSprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(on ? onSprite : offSprite);
}

}  // namespace

void MainView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "buttonSetting", buttonSetting);
    engine::Field(v, "buttonPlay", buttonPlay);
    engine::Field(v, "subSettingButtons", subSettingButtons);
    engine::Field(v, "buttonMusic", buttonMusic);
    engine::Field(v, "buttonSound", buttonSound);
    engine::Field(v, "buttonRate", buttonRate);
    engine::Field(v, "musicImage", musicImage);
    engine::Field(v, "soundImage", soundImage);
    engine::Field(v, "timeScale", timeScale);
}

void MainView::Awake() {
    Bind(buttonPlay, [this] { OnPlay(); });
    Bind(buttonSetting, [this] { OnSetting(); });
    Bind(buttonMusic, [this] { OnMusicButtonClick(); });
    Bind(buttonSound, [this] { OnSoundButtonClick(); });
    Bind(buttonRate, [this] { OnRateButtonClick(); });
    UpdateUIBtnMusic();
    UpdateUIBtnSound();
}

void MainView::OnPlay() {
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowGamePlay();
    // Asked for after ShowGamePlay, so the switch to gameplay does not wait on the advert.
    if (QuillorySDK::QX_Data::GetBoolData("show_inter_startplaying")) PrivateAdManager::ShowInter(false, nullptr);
}

void MainView::OnSetting() {
    // Dropping presses during the animation keeps two sequences from scaling the same buttons in
    // opposite directions.
    if (isPlaySettingAnim) return;
    isPlaySettingAnim = true;
    // Read before the flag flips at the end of this method, so it tells what the group was doing
    // until this press.
    const bool folding = settingGroupShowing;
    const engine::Vec3 target = folding ? engine::Vec3{0, 0, 0} : engine::Vec3{1, 1, 1};
    auto& tweens = engine::Tweens();
    engine::SequenceHandle sequence = tweens.Sequence();
    const int n = static_cast<int>(subSettingButtons.size());
    for (int k = 0; k < n; ++k) {
        // With three buttons, unfolding visits 0, 1, 2 and folding 2, 1, 0, so the last one shown
        // is the first to go.
        BaseButton* b = subSettingButtons[folding ? n - 1 - k : k].Get();
        // Append queues each tween behind the one before: three buttons at 0.2 seconds take 0.6 in
        // all. An empty handle adds no step and so no pause.
        if (b) sequence.Append(tweens.Scale(b->object(), target, timeScale));
    }
    // The sequence belongs to the menu, so it dies with it instead of leaving the flag set.
    sequence.SetTarget(*this).OnComplete([this] { isPlaySettingAnim = false; });
    // Flips when the animation starts, not when it ends, so during the tween it already names the
    // state being moved to.
    settingGroupShowing = !settingGroupShowing;
}

void MainView::OnMusicButtonClick() {
    const bool status = !DataManager::GetMusicStatus();
    // Stored before the icon update, which reads the status back from DataManager; the other way
    // round the icon would show the old state.
    DataManager::SetMusicStatus(status);
    SoundManager::Instance()->ToggleMusic(status);
    UpdateUIBtnMusic();
}

void MainView::OnSoundButtonClick() {
    const bool status = !DataManager::GetSoundStatus();
    DataManager::SetSoundStatus(status);
    SoundManager::Instance()->ToggleSound(status);
    UpdateUIBtnSound();
}

void MainView::OnRateButtonClick() {
    // Without a RateController instance the press does nothing.
    if (RateController* rc = RateController::instance.Get()) rc->ShowRate();
}

void MainView::UpdateUIBtnMusic() {
    // The member is only a copy of the stored status, refreshed here; changing it alone alters
    // neither the setting nor the music.
    isMusicOn = DataManager::GetMusicStatus();
    ShowIcon(musicImage, isMusicOn, musicEnableSprite, musicDisableSprite);
}

void MainView::UpdateUIBtnSound() {
    // Works as for the music: after any other change to the stored sound status, this must be
    // called for the icon to follow.
    isSoundOn = DataManager::GetSoundStatus();
    ShowIcon(soundImage, isSoundOn, soundEnableSprite, soundDisableSprite);
}
