/*
 * Feeds the level grid's scroll list, acting as its data source. Start registers the view, takes
 * the level count and calls LoadData, which builds the list, reloads the rows and jumps to the
 * player's level. From then on the list asks for the row count, the row height and the filling of
 * a row, and each request is forwarded to a method that works in levels and cells. `loaded_` holds
 * back OnEnable and OnOpen until the data exists.
 */
#include "ui/menu/level_select_view.h"

#include <array>
#include <charconv>
#include <cmath>

#include "ads/private_ad_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_list.h"
#include "game/data_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "ui/base_button.h"
#include "ui/menu/level_row_view.h"
#include "ui/view_controller.h"

namespace {

/// "Cell <first> to <last>", written in place: rows are renamed as they recycle during a fling.
void NameRow(engine::Object& row, int first, int last) {
    // The longest result, two 11-character numbers with "Cell " and " to ", takes 31 characters,
    // so 48 leave room and to_chars cannot run out of space.
    std::array<char, 48> buf{};
    char* p = buf.data();
    char* end = buf.data() + buf.size();
    auto put = [&](std::string_view s) {
        for (char c : s) {
            if (p < end) *p++ = c;
        }
    };
    put("Cell ");
    p = std::to_chars(p, end, first).ptr;
    put(" to ");
    p = std::to_chars(p, end, last).ptr;
    const std::string_view name(buf.data(), static_cast<size_t>(p - buf.data()));
    // A row that already has this name is not renamed, which also avoids building a std::string.
    if (row.name() != name) row.SetName(std::string(name));
}

}  // namespace

void LevelSelectView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "btnBack", btnBack);
    engine::Field(v, "scroller", scroller);
    engine::Field(v, "numberOfCellsPerRow", numberOfCellsPerRow);
}

void LevelSelectView::Awake() {
    if (BaseButton* b = btnBack.Get()) b->onClick.AddListener([this] { OnBack(); });
}

void LevelSelectView::Start() {
    // Registered before LoadData, whose reload makes the list ask this view for its rows.
    if (engine::ScrollList* list = scroller.Get()) list->SetDataSource(this);
    const GameController* gc = GameController::Instance.Get();
    // Without a game controller the count is 0 and the grid stays empty.
    numCell = gc ? gc->GetMaxNumLevel() : 0;
    LoadData();
}

void LevelSelectView::OnEnable() {
    if (!loaded_) return;  // the first enable comes before Start has loaded anything
    if (engine::ScrollList* list = scroller.Get()) list->ReloadData(0);
}

void LevelSelectView::LoadData() {
    engine::Log::Info("Load data");
    _data.clear();
    for (int32_t n = 1; n <= numCell; ++n) _data.push_back({n});
    // Must be set before OnOpen below, which returns at once while the flag is false.
    loaded_ = true;
    if (engine::ScrollList* list = scroller.Get()) list->ReloadData(0);
    // Comes after the reload, since ReloadData(0) puts the list at the top and would undo the
    // jump.
    OnOpen(true);
}

void LevelSelectView::OnOpen(bool firstOpen) {
    if (!loaded_) return;  // Start opens it once the data is there
    const int32_t level = firstOpen ? DataManager::GetHighestLevel() : GameManager::Instance()->currentLevel;
    // Clamped to 1 so that a zero or negative setting cannot cause a division by zero.
    const int32_t perRow = std::max(1, numberOfCellsPerRow);
    if (engine::ScrollList* list = scroller.Get()) list->JumpToRow(level / perRow, 0.5f, 0);
}

void LevelSelectView::OnBack() {
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowMain();
    PrivateAdManager::ShowInter(false, nullptr);
}

int LevelSelectView::GetNumberOfCells(engine::ScrollList&) const {
    const int32_t perRow = std::max(1, numberOfCellsPerRow);
    // The division is done in float so that ceil can count a partly filled row: 10 levels at 3 per
    // row give 4 rows.
    return static_cast<int>(std::ceil(static_cast<float>(_data.size()) / static_cast<float>(perRow)));
}

float LevelSelectView::GetCellViewSize(engine::ScrollList&, int) const { return kRowSize; }

void LevelSelectView::GetCellView(engine::ScrollList&, engine::Object& rowView, int dataIndex) {
    const int32_t perRow = std::max(1, numberOfCellsPerRow);
    // Cell indices are 0-based: at 3 per row, row 2 starts at index 6 and is named "Cell 6 to 8".
    // The last row's name may run past the final level, as SetData hides the cells left over.
    const int first = dataIndex * perRow;
    NameRow(rowView, first, first + perRow - 1);
    if (LevelRowView* row = rowView.GetComponent<LevelRowView>()) row->SetData(_data, first);
}

int LevelSelectView::GetRowCount() {
    engine::ScrollList* list = scroller.Get();
    // GetNumberOfCells needs a list reference, so a missing list reports no rows.
    return list ? GetNumberOfCells(*list) : 0;
}

float LevelSelectView::GetRowSize(int) { return kRowSize; }

void LevelSelectView::FillRow(engine::Object& rowView, int index) {
    if (engine::ScrollList* list = scroller.Get()) GetCellView(*list, rowView, index);
}
