// The level select screen: every shipped level as a numbered cell, three to a row, in a vertical list
// that keeps only the rows in view and recycles them as it scrolls. Back returns to the main menu.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/scroll_list_data_source.h"
#include "ui/menu/level_data.h"

namespace engine {
class ScrollList;
}
class BaseButton;
class LevelRowView;

class LevelSelectView : public engine::Component, public engine::ScrollListDataSource {
    ENGINE_COMPONENT(LevelSelectView)

    engine::Handle<BaseButton> btnBack;
    /// Draws the rows; its row template carries a LevelRowView.
    engine::Handle<engine::ScrollList> scroller;
    int32_t numberOfCellsPerRow = 3;
    /// Height of every row, canvas units.
    static constexpr float kRowSize = 250;

    void Fields(engine::FieldVisitor& v) override;
    /// Binds Back.
    void Awake() override;
    /// Becomes the list's data source, takes the level count from the game controller, loads the data.
    void Start() override;
    /// Rebuilds every visible row from the stored progress, scrolled to the top.
    void OnEnable() override;

    /// Called by the screen controller each time the screen opens: jumps to the row of the highest
    /// level (`firstOpen`) or of the current one, that row's top edge at the middle of the view.
    virtual void OnOpen(bool firstOpen);
    /// One entry per level, level 1 first; reloads the list at the top and opens it.
    void LoadData();
    /// The main menu, then an interstitial.
    void OnBack();

    /// Rows: the level count over the cells per row, rounded up.
    int GetNumberOfCells(engine::ScrollList& list) const;
    float GetCellViewSize(engine::ScrollList& list, int dataIndex) const;
    /// Names `rowView` for its levels and fills its cells for row `dataIndex`.
    void GetCellView(engine::ScrollList& list, engine::Object& rowView, int dataIndex);

    const std::vector<LevelData>& data() const { return _data; }
    int32_t numCell = 0;

    // What the scroll list asks; forwarded to the three above.
    int GetRowCount() override;
    float GetRowSize(int row) override;
    void FillRow(engine::Object& rowView, int index) override;

private:
    std::vector<LevelData> _data;
    bool loaded_ = false;
};
