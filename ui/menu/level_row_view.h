// One row of the level select grid: a fixed set of cells, left to right, refilled each time the
// scroll list recycles the row for other levels.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "ui/menu/level_data.h"

class LevelCellView;

class LevelRowView : public engine::Component {
    ENGINE_COMPONENT(LevelRowView)

    /// The row's cells, left to right; as many as the grid's cells per row.
    std::vector<engine::Handle<LevelCellView>> rowCellViews;

    void Fields(engine::FieldVisitor& v) override;

    /// Cell i shows data[startingIndex + i], or nothing past the end of `data`.
    void SetData(const std::vector<LevelData>& data, int32_t startingIndex);
};
