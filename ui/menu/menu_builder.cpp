// The main menu's layout: the sky, the game's title, the hanging mascot, Play, and the settings
// button with its folded group (music, sound, rate) beside it.
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/base_button.h"
#include "ui/menu/main_view.h"
#include "ui/screen_builders.h"

namespace screens {
namespace {

/// The settings button's place in the top-right corner and the step left to each sub-button.
constexpr Vec2 kSettingAt{-40, -50};
constexpr float kSubStep = 180;

engine::Image* IconOf(BaseButton* button) {
    engine::Object* icon = button->object().FindChild("Icon");
    return icon ? icon->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

MainView* BuildMainView(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    engine::Object* root = kit.Fill("MainView", canvas);
    auto* view = root->AddComponent<MainView>();
    SkyBackdrop(kit, root);
    GameTitle(kit, root, "Reach for it!", {0, 560}, 1);
    BuildMascot(kit, root, {0, 230});

    BaseButton* play = kit.Button("ButtonPlay", root, art.pillGreen, kBottom, {0, 330});
    kit.Picture("Icon", &play->object(), art.icon(ui_art::Icon::Play), kCenter, {-120, Kit::kFaceLift}, {96, 96});
    LabelStyle label;
    label.outlineWidth = 6;
    label.outline = ui_art::kGreen.lip;
    kit.Label("Label", &play->object(), "PLAY", 76, kCenter, {45, Kit::kFaceLift}, {240, 100}, label);
    view->buttonPlay = play;

    // The group is made before the settings button, so the button draws over buttons folding into it.
    struct Sub {
        const char* name;
        const ui_art::SpritePtr* face;
        ui_art::Icon icon;
    };
    const Sub subs[] = {{"ButtonMusic", &art.roundGreen, ui_art::Icon::Music},
                        {"ButtonSound", &art.roundPurple, ui_art::Icon::Sound},
                        {"ButtonRate", &art.roundPink, ui_art::Icon::Star}};
    for (size_t i = 0; i < std::size(subs); ++i) {
        const Vec2 pos = kSettingAt + Vec2{-kSubStep * static_cast<float>(i + 1), 0};
        BaseButton* b = kit.IconButton(subs[i].name, root, *subs[i].face, subs[i].icon, 96, kTopRight, pos);
        b->object().transform().SetLocalScale({0, 0, 0});  // folded
        view->subSettingButtons.emplace_back(b);
    }
    view->buttonMusic = view->subSettingButtons[0];
    view->buttonSound = view->subSettingButtons[1];
    view->buttonRate = view->subSettingButtons[2];
    view->musicImage = IconOf(view->buttonMusic.Get());
    view->soundImage = IconOf(view->buttonSound.Get());
    view->musicEnableSprite = art.icon(ui_art::Icon::Music);
    view->musicDisableSprite = art.icon(ui_art::Icon::MusicOff);
    view->soundEnableSprite = art.icon(ui_art::Icon::Sound);
    view->soundDisableSprite = art.icon(ui_art::Icon::SoundOff);
    view->buttonSetting =
        kit.IconButton("ButtonSetting", root, art.roundNight, ui_art::Icon::Settings, 100, kTopRight, kSettingAt);
    return view;
}

}  // namespace screens
