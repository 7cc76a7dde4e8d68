// The gameplay HUD's layout: Back and the level's number and title along the top, the three paid
// helpers (Hint, Break trap, Skip) along the bottom, the win popup over it all.
#include "engine/core/object.h"
#include "ui/base_button.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/gameplay/popup_win.h"
#include "ui/gameplay/popup_win_builder.h"
#include "ui/screen_builders.h"

namespace screens {
namespace {

/// A bottom tile: its icon over its label, with the rewarded-ad badge.
BaseButton* HelperTile(const Kit& kit, engine::Object* bar, const std::string& name, const SpritePtr& face,
                       ui_art::Icon icon, const std::string& label, float x) {
    BaseButton* b = kit.Button(name, bar, face, kCenter, {x, 0});
    kit.Picture("Icon", &b->object(), kit.art().icon(icon), kCenter, {0, 32}, {112, 112});
    LabelStyle style;
    style.outlineWidth = 5;
    kit.Label("Label", &b->object(), label, 38, kCenter, {0, -52}, {200, 52}, style);
    kit.AdBadge(*b);
    return b;
}

}  // namespace

GameplayView* BuildGameplayView(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    engine::Object* hud = kit.Fill("GamePlay", canvas);
    auto* view = hud->AddComponent<GameplayView>();

    engine::Object* top = kit.Element("TopBar", hud, kTop, {0, 0}, {1080, 300});
    view->btnBack = kit.IconButton("ButtonBack", top, art.roundNight, ui_art::Icon::Back, 96, kTopLeft, {30, -40});
    LabelStyle big;
    big.outlineWidth = 8;
    view->txtLevel = kit.Label("TxtLevel", top, "Level 1", 92, kTop, {0, -48}, {620, 120}, big);
    kit.Picture("TitlePill", top, art.titlePill, kTop, {0, -172});
    LabelStyle title;
    title.outlineWidth = 3;
    view->txtTitle = kit.Label("TxtTitle", top, "", 42, kTop, {0, -176}, {580, 68}, title);

    engine::Object* bottom = kit.Element("BottomBar", hud, kBottom, {0, 40}, {1080, 260});
    view->btnHint = HelperTile(kit, bottom, "ButtonHint", art.tileOrange, ui_art::Icon::Hint, "HINT", -310);
    view->btnBreakTrap =
        HelperTile(kit, bottom, "ButtonBreakTrap", art.tilePink, ui_art::Icon::BreakTrap, "BREAK TRAP", 0);
    view->btnSkip = HelperTile(kit, bottom, "ButtonSkip", art.tilePurple, ui_art::Icon::Skip, "SKIP", 310);

    view->popupWin = BuildPopupWin(kit, hud);
    return view;
}

}  // namespace screens
