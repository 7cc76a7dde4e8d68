// The level select screen's layout: the sky, a top bar with Back and the title, and the grid's
// scroll list with its row template of three cells.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "ui/base_button.h"
#include "ui/menu/level_cell_view.h"
#include "ui/menu/level_row_view.h"
#include "ui/menu/level_select_view.h"
#include "ui/screen_builders.h"
#include "ui/swing.h"

namespace screens {
namespace {

constexpr float kTopBarHeight = 300;
constexpr float kCellWidth = 290, kRowWidth = 1020;

/// The looks' colours: passed cells green, the current one gold, locked ones a dim night blue.
struct CellColors {
    engine::Color bg, text;
};
constexpr CellColors kPassed{engine::Color::Hex(0x6BDB5E), ui_art::kWhite};
constexpr CellColors kCurrent{engine::Color::Hex(0xFFC23D), ui_art::kWhite};
constexpr CellColors kLocked{engine::Color::Hex(0x45699B), engine::Color::Hex(0xB9C3DA)};

/// One cell, centred in its third of the row.
LevelCellView* BuildCell(const Kit& kit, engine::Object* row, int column, int columns) {
    const ui_art::UiArt& art = kit.art();
    const float slot = kRowWidth / static_cast<float>(columns);
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * slot;
    engine::Object* cellObject =
        kit.Element("LevelCell" + std::to_string(column), row, kCenter, {x, 0}, {kCellWidth, 230});
    auto* cell = cellObject->AddComponent<LevelCellView>();
    engine::Object* container = kit.Fill("Container", cellObject);
    cell->container = container;
    // The tap target is the tile itself: a plain button, without the click sound.
    engine::Image* bg = kit.Picture("ButtonLevel", container, art.cellTile, kCenter, {});
    bg->raycastTarget = true;
    auto* button = bg->object().AddComponent<engine::Button>();
    // The look's own colours mark a locked tile; the button's half-clear disabled tint would let
    // the sky's clouds show through it.
    button->disabledColor = ui_art::kWhite;
    cell->button = button;
    cell->bgImage = bg;
    LabelStyle number;
    number.outlineWidth = 7;
    cell->itemLevelIdText =
        kit.Label("TxtLevel", &bg->object(), "1", 96, kCenter, {-30, Kit::kFaceLift + 2}, {170, 130}, number);
    engine::Image* icon = kit.Picture("Icon", &bg->object(), art.icon(ui_art::Icon::Lock), kCenter,
                                      {82, Kit::kFaceLift + 40}, {76, 76});
    cell->spIcon = icon;
    auto* wobble = icon->object().AddComponent<Swing>();
    wobble->amplitude = 12;
    wobble->period = 0.5f;
    cell->iconAnimation = wobble;
    cell->spritePass = art.icon(ui_art::Icon::Check);
    cell->spriteCurrent = art.icon(ui_art::Icon::Play);
    cell->spriteLock = art.icon(ui_art::Icon::Lock);
    cell->colorBgNormal = kPassed.bg;
    cell->colorTextNormal = kPassed.text;
    cell->colorBgCurrent = kCurrent.bg;
    cell->colorTextCurrent = kCurrent.text;
    cell->colorBgLock = kLocked.bg;
    cell->colorTextLock = kLocked.text;
    return cell;
}

}  // namespace

LevelSelectView* BuildLevelSelectView(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    engine::Object* root = kit.Fill("LevelSelectView", canvas);
    auto* view = root->AddComponent<LevelSelectView>();
    SkyBackdrop(kit, root);

    // The list fills the screen under the top bar.
    engine::Object* viewport = kit.Fill("Scroller", root);
    engine::RectTransform& rt = engine::RectTransform::Ensure(*viewport);
    rt.Stretch(0, 0, 0, kTopBarHeight);
    auto* list = viewport->AddComponent<engine::ScrollList>();
    list->paddingTop = 40;
    // Room for the banner strip (150 units) that docks over the bottom of the screen, so the last
    // row can scroll clear of it.
    list->paddingBottom = 80 + 150;
    list->spacing = {0, 20};
    view->scroller = list;

    // The row template: detached from the screen, copied by the list for each row it shows.
    engine::Object* rowTemplate = kit.Element("LevelRow", viewport, kCenter, {}, {kRowWidth, LevelSelectView::kRowSize});
    auto* row = rowTemplate->AddComponent<LevelRowView>();
    for (int c = 0; c < view->numberOfCellsPerRow; ++c) {
        row->rowCellViews.emplace_back(BuildCell(kit, rowTemplate, c, view->numberOfCellsPerRow));
    }
    rowTemplate->SetActive(false);
    list->rowTemplate = rowTemplate;

    engine::Object* top = kit.Element("TopBar", root, kTop, {0, 0}, {1080, kTopBarHeight});
    view->btnBack =
        kit.IconButton("ButtonLevelSelectBack", top, art.roundNight, ui_art::Icon::Back, 96, kTopLeft, {30, -40});
    LabelStyle title;
    title.outlineWidth = 8;
    kit.Label("TxtTitle", top, "SELECT LEVEL", 96, kTop, {60, -50}, {760, 130}, title);
    return view;
}

}  // namespace screens
