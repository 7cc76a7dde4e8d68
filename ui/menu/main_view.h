// The main menu: Play starts the current level; the settings button unfolds and folds its group of
// sub-buttons one after another (the music and sound switches and the rate button).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
class BaseButton;

class MainView : public engine::Component {
    ENGINE_COMPONENT(MainView)

    using SpritePtr = std::shared_ptr<engine::Sprite>;

    engine::Handle<BaseButton> buttonSetting;
    engine::Handle<BaseButton> buttonPlay;
    /// The settings group in unfolding order; each starts at scale zero.
    std::vector<engine::Handle<BaseButton>> subSettingButtons;
    engine::Handle<BaseButton> buttonMusic;
    engine::Handle<BaseButton> buttonSound;
    /// Opens the rating popup at once.
    engine::Handle<BaseButton> buttonRate;
    engine::Handle<engine::Image> musicImage;
    SpritePtr musicEnableSprite, musicDisableSprite;
    engine::Handle<engine::Image> soundImage;
    SpritePtr soundEnableSprite, soundDisableSprite;
    /// The settings group is animating: presses on the settings button are ignored.
    bool isPlaySettingAnim = false;
    /// The group is unfolded or unfolding.
    bool settingGroupShowing = false;
    /// Seconds of one sub-button's scale tween.
    float timeScale = 0.2f;
    /// The statuses the icons show.
    bool isMusicOn = true;
    bool isSoundOn = true;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds the buttons and shows the stored switch statuses.
    void Awake() override;

    /// Gameplay on the current level; an interstitial when "show_inter_startplaying" is on.
    void OnPlay();
    /// Unfolds (first to last) or folds (last to first) the group, `timeScale` seconds a button.
    void OnSetting();
    /// Flips the stored music switch and applies it at once.
    void OnMusicButtonClick();
    /// Flips the stored sound switch and applies it at once.
    void OnSoundButtonClick();
    void OnRateButtonClick();
    void UpdateUIBtnMusic();
    void UpdateUIBtnSound();
};
