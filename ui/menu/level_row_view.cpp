/*
 * Spreads one stretch of the level list over the row's cells, passing null to those beyond its end
 * so that they hide.
 */
#include "ui/menu/level_row_view.h"

#include "ui/menu/level_cell_view.h"

void LevelRowView::Fields(engine::FieldVisitor& v) { engine::Field(v, "rowCellViews", rowCellViews); }

void LevelRowView::SetData(const std::vector<LevelData>& data, int32_t startingIndex) {
    for (size_t i = 0; i < rowCellViews.size(); ++i) {
        LevelCellView* cell = rowCellViews[i].Get();
        if (!cell) continue;
        const int32_t idCell = startingIndex + static_cast<int32_t>(i);
        // With 7 levels and startingIndex 6, the first cell gets data[6] and the next two get
        // null.
        const bool inList = idCell >= 0 && static_cast<size_t>(idCell) < data.size();
        cell->SetData(inList ? &data[static_cast<size_t>(idCell)] : nullptr, idCell);
    }
}
