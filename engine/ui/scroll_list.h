// A vertical list (or grid) that scrolls by drag and fling and keeps only the rows in view: rows
// leaving the view are hidden and reused for the rows coming into it.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/not_copied.h"
#include "engine/ui/scroll_list_data_source.h"
#include "engine/ui/scroll_physics.h"

namespace engine {

class RectTransform;

enum class ScrollMovement {
    Elastic,  ///< may be pulled past the ends and springs back
    Clamped,  ///< stops at the ends
};

template <>
struct EnumNames<ScrollMovement> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{
        {static_cast<int>(ScrollMovement::Elastic), "Elastic"},
        {static_cast<int>(ScrollMovement::Clamped), "Clamped"},
    }};
};

/// Sits on the viewport: its RectTransform is the visible area, and with `mask` nothing below it
/// draws or is hit outside that area. The rows live under `content`, a child made on Awake when not
/// set, whose vertical position is the scroll position.
///
/// The scroll position is in canvas units from the top: 0 shows the first row at the top, and
/// maxScrollPosition() the last row at the bottom. Rows are copies of `rowTemplate`, laid out top
/// down with `spacing` between them; in a grid (`columns` > 1) the cells share the width equally.
/// Only the rows that touch the viewport exist, plus `bufferRows` on each side. Pointer drags come
/// from the UI input; the motion uses unscaled time, so lists scroll while the game is paused.
/// A copy of a filled list keeps the copied rows as plain children: copy lists before filling them.
class ScrollList final : public Component {
    ENGINE_COMPONENT(ScrollList)

    /// What each item view is a copy of: a detached template or an inactive scene object.
    Handle<Object> rowTemplate;
    /// The parent of the item views; made on Awake when none.
    Handle<Object> content;
    /// Items per row, 1 to kMaxColumns.
    int columns = 1;
    static constexpr int kMaxColumns = 1024;
    /// Gaps between columns (x) and rows (y), canvas units.
    Vec2 spacing{0, 0};
    float paddingTop = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// Seconds to spring back after being pulled past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the fling speed left after one second, 0..1.
    float decelerationRate = 0.135f;
    /// Extra rows kept beyond each edge of the viewport, >= 0.
    int bufferRows = 1;
    /// Clips drawing and hits of everything below to the viewport.
    bool mask = true;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// The source must outlive its use; a source that is a component is dropped once destroyed.
    /// Takes effect at the next ReloadData.
    void SetDataSource(ScrollListDataSource* source);
    /// Reads the row count and sizes again, rebuilds every visible row and puts the scroll position
    /// at `normalizedPosition` (0 top, 1 bottom).
    void ReloadData(float normalizedPosition = 0);
    /// Scrolls at once so that the point `rowOffset` (0 top, 1 bottom) of the row holding `index`
    /// stands `viewportOffset` (0 top, 1 bottom) down the viewport, spacing included; clamped to the
    /// ends. Stops any fling or drag.
    void JumpToRow(int index, float viewportOffset = 0, float rowOffset = 0);

    float scrollPosition() const { return s_->offset; }
    /// Clamped to 0..maxScrollPosition(); stops any fling or drag and updates the rows at once.
    void SetScrollPosition(float position);
    float normalizedPosition() const;
    void SetNormalizedPosition(float t);
    float maxScrollPosition() const;
    float contentHeight() const { return s_->contentHeight; }
    float viewportHeight() const;
    /// Canvas units per second, positive when the content moves up.
    float velocity() const { return s_->velocity; }
    bool isDragging() const { return s_->dragging; }

    /// The view showing item `index`, or null when it is not in view.
    Object* GetRowView(int index) const;
    /// Item views shown now.
    int activeViewCount() const { return static_cast<int>(s_->views.size()); }
    /// Item views made so far, shown or waiting for reuse.
    int createdViewCount() const;

    // Pointer drags, screen pixels; the UI input calls these.
    void BeginDrag(Vec2 screenPos);
    void Drag(Vec2 screenPos);
    void EndDrag();

private:
    struct View {
        int index;
        Handle<Object> object;
    };
    ScrollListDataSource* source() const;
    RectTransform* viewport() const;
    int rowCount() const { return static_cast<int>(s_->rowTops.size()); }
    /// `columns` within its bounds, so the index sums stay in range.
    int columnCount() const;
    float viewportWidth() const;
    ScrollMotionDef motion() const;
    void ApplyContent();
    /// Makes the shown views match the scroll position.
    void Refresh();
    void RecycleAll();
    Object* Acquire(int index);
    void Place(Object& view, int index, float width) const;
    bool LocalY(Vec2 screenPos, float& y) const;

    struct State {
        ScrollListDataSource* source = nullptr;
        Handle<Component> sourceComponent;  ///< set when the source is a component
        bool sourceIsComponent = false;
        int itemCount = 0;
        std::vector<float> rowTops;  ///< distance from the content's top to each row's top
        std::vector<float> rowHeights;
        float contentHeight = 0;
        float offset = 0;
        float velocity = 0;
        float prevOffset = 0;
        bool dragging = false;
        float dragStartOffset = 0;
        float dragStartY = 0;
        float placedWidth = -1;
        bool warnedNoTemplate = false;
        std::vector<View> views;  ///< shown, by ascending index, contiguous
        std::vector<View> scratch;
        std::vector<Handle<Object>> pool;  ///< hidden views waiting for reuse
    };
    NotCopied<State> s_;
};

}  // namespace engine
