// What a ScrollList asks of the screen that fills it: how many rows, how tall, and what is in each.
#pragma once

namespace engine {

class Object;

/// In a plain list (one column) a row is one item. In a grid of N columns the items fill each row
/// left to right: GetRowCount counts items, GetRowSize measures a row of N items, and FillRow gets
/// an item's index.
class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    /// Items in the list, >= 0. Read when the list reloads.
    virtual int GetRowCount() = 0;
    /// Height of row `row` in canvas units, > 0. Read when the list reloads.
    virtual float GetRowSize(int row) = 0;
    /// Makes `rowView` (a copy of the list's row template, maybe recycled from another index) show
    /// item `index`. Called whenever the item comes into view, not every frame.
    virtual void FillRow(Object& rowView, int index) = 0;
};

}  // namespace engine
