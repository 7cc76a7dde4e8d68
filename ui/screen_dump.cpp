/*
 * Turns the live state of the screens into one JSON text. DumpScreenText starts from the game
 * manager's view controller, collects the names of open popups, then adds the menu switches or the
 * visible level cells depending on the view. It only reads the screens, and absent views or popups
 * are left out instead of failing the dump.
 */
#include "ui/screen_dump.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "game/game_manager.h"
#include "ui/base_popup.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/gameplay/popup_win.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/menu/level_cell_view.h"
#include "ui/menu/level_row_view.h"
#include "ui/menu/level_select_view.h"
#include "ui/menu/main_view.h"
#include "ui/rating/rate_controller.h"
#include "ui/rating/rate_popup.h"
#include "ui/view_controller.h"

using nlohmann::json;

namespace {

// The strings are what scripts compare against, and they don't all match the enumerators:
// SelectLevel is written as "LevelSelect".
const char* ViewName(ViewState state) {
    switch (state) {
        case ViewState::GamePlay: return "GamePlay";
        case ViewState::Main: return "Main";
        case ViewState::SelectLevel: return "LevelSelect";
        case ViewState::None: break;
    }
    return "None";
}

const char* LookName(LevelLook look) {
    switch (look) {
        case LevelLook::Passed: return "passed";
        case LevelLook::Current: return "current";
        case LevelLook::Locked: break;
    }
    return "locked";
}

// Tests the whole hierarchy, so a popup that is active itself but sits under a hidden parent is
// not listed.
void AddIfOpen(json& popups, const BasePopup* popup) {
    if (popup && popup->object().activeInHierarchy()) popups.push_back(popup->object().name());
}

// Compares in screen space because the two rects have different parents. Rects that only share an
// edge intersect with zero width or height and don't count.
bool Overlaps(const engine::RectTransform& a, const engine::RectTransform& b) {
    const engine::UIRect r = engine::UIRect::Intersect(a.GetScreenRect(), b.GetScreenRect());
    return r.w > 0 && r.h > 0;
}

json VisibleCells(const LevelSelectView& select) {
    json cells = json::array();
    const engine::ScrollList* list = select.scroller.Get();
    const engine::RectTransform* viewport = list ? engine::RectTransform::Of(list->object()) : nullptr;
    if (!viewport) return cells;
    // Rounds up so a partly filled last row is included: 10 levels at 3 per row give (10 + 2) / 3
    // = 4 rows. The max keeps the divisor at 1 or more.
    const int rows = static_cast<int>((select.data().size() + std::max(1, select.numberOfCellsPerRow) - 1) /
                                      std::max(1, select.numberOfCellsPerRow));
    for (int r = 0; r < rows; ++r) {
        const engine::Object* rowObject = list->GetRowView(r);
        const LevelRowView* row = rowObject ? rowObject->GetComponent<LevelRowView>() : nullptr;
        // A row for which the list returns no object has nothing on screen to report.
        if (!row) continue;
        for (const auto& handle : row->rowCellViews) {
            const LevelCellView* cell = handle.Get();
            const engine::Object* content = cell ? cell->container.Get() : nullptr;
            // A cell whose container is hidden shows no level, so it is skipped.
            if (!content || !content->activeInHierarchy()) continue;
            const engine::RectTransform* rect = engine::RectTransform::Of(cell->object());
            if (!rect || !Overlaps(*rect, *viewport)) continue;
            const engine::Button* button = cell->button.Get();
            cells.push_back({{"level", cell->level},
                             {"look", LookName(cell->look())},
                             {"tappable", button != nullptr && button->IsInteractable()}});
        }
    }
    return cells;
}

}  // namespace

std::string DumpScreenText(std::string& out) {
    const ViewController* views = GameManager::Instance()->GetViewController();
    // `out` is left untouched on this path, so callers must check the returned text first.
    if (!views) return "no screen controller";
    json j;
    j["view"] = ViewName(views->GetViewState());
    json popups = json::array();
    // The win popup is reached through the HUD's GameplayView, so without a HUD it is simply not
    // reported.
    const engine::Object* hud = views->gamePlay.Get();
    const GameplayView* gameplay = hud ? hud->GetComponent<GameplayView>() : nullptr;
    if (gameplay) AddIfOpen(popups, gameplay->popupWin.Get());
    AddIfOpen(popups, views->popupRevive.Get());
    if (const RateController* rc = RateController::instance.Get()) AddIfOpen(popups, rc->ratePopup.Get());
    j["popups"] = std::move(popups);
    if (views->GetViewState() == ViewState::Main) {
        const engine::Object* menu = views->mainView.Get();
        if (const MainView* main = menu ? menu->GetComponent<MainView>() : nullptr) {
            j["music"] = main->isMusicOn;
            j["sound"] = main->isSoundOn;
        }
    }
    if (views->GetViewState() == ViewState::SelectLevel) {
        if (const LevelSelectView* select = views->levelSelectView.Get()) j["cells"] = VisibleCells(*select);
    }
    out = j.dump();
    return {};
}
