// The main menu's and the level select screen's layouts: the sky, a title and the way on.
#include "engine/core/object.h"
#include "ui/base_button.h"
#include "ui/menu/level_select_view.h"
#include "ui/menu/main_view.h"
#include "ui/screen_builders.h"

namespace screens {

MainView* BuildMainView(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    engine::Object* root = kit.Fill("MainView", canvas);
    auto* view = root->AddComponent<MainView>();
    SkyBackdrop(kit, root);
    LabelStyle title;
    title.outlineWidth = 14;
    kit.Label("TxtTitle", root, "HANDHOLD", 190, kCenter, {0, 560}, {1000, 240}, title);
    BuildMascot(kit, root, {0, 300});

    BaseButton* play = kit.Button("ButtonPlay", root, art.pillGreen, kBottom, {0, 330});
    kit.Picture("Icon", &play->object(), art.icon(ui_art::Icon::Play), kCenter, {-120, Kit::kFaceLift}, {96, 96});
    LabelStyle label;
    label.outlineWidth = 6;
    label.outline = ui_art::kGreen.lip;
    kit.Label("Label", &play->object(), "PLAY", 76, kCenter, {45, Kit::kFaceLift}, {240, 100}, label);
    view->buttonPlay = play;
    return view;
}

LevelSelectView* BuildLevelSelectView(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    engine::Object* root = kit.Fill("LevelSelectView", canvas);
    auto* view = root->AddComponent<LevelSelectView>();
    SkyBackdrop(kit, root);
    engine::Object* top = kit.Element("TopBar", root, kTop, {0, 0}, {1080, 300});
    view->btnBack =
        kit.IconButton("ButtonLevelSelectBack", top, art.roundNight, ui_art::Icon::Back, 96, kTopLeft, {30, -40});
    LabelStyle title;
    title.outlineWidth = 8;
    kit.Label("TxtTitle", top, "SELECT LEVEL", 96, kTop, {60, -50}, {760, 130}, title);
    return view;
}

}  // namespace screens
