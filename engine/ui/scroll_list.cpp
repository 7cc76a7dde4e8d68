/*
 * Shows a moving window onto a long list with few row views. ReloadData turns the source's row
 * heights into a table of row tops, Refresh searches that table for the rows near the viewport,
 * and Acquire takes views from the pool or copies the template. Drags, flings and jumps change the
 * shared offset, then call ApplyContent to move the content and Refresh to match the views to it.
 * The table changes only in ReloadData, so new data or another column count needs a reload.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollList::Fields(FieldVisitor& v) {
    Field(v, "rowTemplate", rowTemplate);
    Field(v, "content", content);
    Field(v, "columns", columns);
    Field(v, "spacing", spacing);
    Field(v, "paddingTop", paddingTop);
    Field(v, "paddingBottom", paddingBottom);
    Field(v, "paddingLeft", paddingLeft);
    Field(v, "paddingRight", paddingRight);
    Field(v, "movement", movement);
    Field(v, "elasticity", elasticity);
    Field(v, "inertia", inertia);
    Field(v, "decelerationRate", decelerationRate);
    Field(v, "bufferRows", bufferRows);
    Field(v, "mask", mask);
}

void ScrollList::Awake() {
    RectTransform::Ensure(object()).Link(*this);
    if (!content) {
        Object* c = object().CreateChild("Content");
        RectTransform::Ensure(*c);
        content = c->handle();
    }
    // Also overrides the anchors, pivot and size of a content object that was set beforehand.
    ApplyContent();
}

void ScrollList::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(object())) rt->Unlink(*this);
}

void ScrollList::SetDataSource(ScrollListDataSource* source) {
    s_->source = source;
    auto* component = dynamic_cast<Component*>(source);
    // The flag tells a source that never was a component from one whose handle has died; only the
    // latter makes source() return null.
    s_->sourceIsComponent = component != nullptr;
    s_->sourceComponent = component ? component->handle() : Handle<Component>();
}

ScrollListDataSource* ScrollList::source() const {
    if (s_->sourceIsComponent && !s_->sourceComponent.IsAlive()) return nullptr;
    return s_->source;
}

RectTransform* ScrollList::viewport() const { return RectTransform::Of(object()); }

float ScrollList::viewportHeight() const {
    const RectTransform* rt = viewport();
    return rt ? std::max(0.0f, rt->rect().h) : 0.0f;
}

float ScrollList::viewportWidth() const {
    const RectTransform* rt = viewport();
    return rt ? std::max(0.0f, rt->rect().w) : 0.0f;
}

float ScrollList::maxScrollPosition() const { return std::max(0.0f, s_->contentHeight - viewportHeight()); }

float ScrollList::normalizedPosition() const {
    const float max = maxScrollPosition();
    // Content that fits the viewport gives 0 instead of a division by zero. During an elastic pull
    // the result may leave 0..1.
    return max > 0 ? s_->offset / max : 0.0f;
}

void ScrollList::SetNormalizedPosition(float t) { SetScrollPosition(Clamp01(t) * maxScrollPosition()); }

void ScrollList::SetScrollPosition(float position) {
    s_->offset = std::clamp(position, 0.0f, maxScrollPosition());
    // Otherwise a drag begun in the same frame would measure this jump as finger speed.
    s_->prevOffset = s_->offset;
    s_->velocity = 0;
    s_->dragging = false;
    ApplyContent();
    Refresh();
}

int ScrollList::columnCount() const { return std::clamp(columns, 1, kMaxColumns); }

ScrollMotionDef ScrollList::motion() const {
    return {movement == ScrollMovement::Elastic, elasticity, inertia, decelerationRate};
}

void ScrollList::ReloadData(float normalizedPosition) {
    // The shown views carry indices of the old data; pooling them all makes Refresh fill every
    // visible row again.
    RecycleAll();
    ScrollListDataSource* src = source();
    const int cols = columnCount();
    s_->itemCount = src ? std::max(0, src->GetRowCount()) : 0;
    // Rounds up so a partly filled last row counts: 7 items in 3 columns make 3 rows. Without a
    // source there are no rows, so the loop never touches `src`.
    const int rows = (s_->itemCount + cols - 1) / cols;
    s_->rowTops.resize(rows);
    s_->rowHeights.resize(rows);
    float y = paddingTop;
    for (int r = 0; r < rows; ++r) {
        const float h = std::max(0.0f, src->GetRowSize(r));
        s_->rowTops[r] = y;
        s_->rowHeights[r] = h;
        // Spacing goes between rows only: top padding 5, heights 40 and 60 and spacing 10 give
        // tops 5 and 55, and y ends at 115.
        y += h + (r + 1 < rows ? spacing.y : 0.0f);
    }
    s_->contentHeight = y + paddingBottom;
    SetScrollPosition(Clamp01(normalizedPosition) * maxScrollPosition());
}

void ScrollList::JumpToRow(int index, float viewportOffset, float rowOffset) {
    if (rowCount() == 0) {
        SetScrollPosition(0);
        return;
    }
    const int row = std::clamp(index / columnCount(), 0, rowCount() - 1);
    // With both offsets 0.5, a row at 300 of height 40 in a viewport of 200 gives 300 + 20 - 100 =
    // 220, which centres it.
    SetScrollPosition(s_->rowTops[row] + rowOffset * s_->rowHeights[row] - viewportOffset * viewportHeight());
}

Object* ScrollList::GetRowView(int index) const {
    for (const View& v : s_->views) {
        // Buffer rows are found too, so the view may lie outside the visible area.
        if (v.index == index) return v.object.Get();
    }
    return nullptr;
}

int ScrollList::createdViewCount() const {
    int n = 0;
    for (const View& v : s_->views) n += v.object.IsAlive() ? 1 : 0;
    for (const Handle<Object>& h : s_->pool) n += h.IsAlive() ? 1 : 0;
    return n;
}

// Measures in the viewport's own space, so drag distances are in canvas units whatever the screen
// scale.
bool ScrollList::LocalY(Vec2 screenPos, float& y) const {
    const RectTransform* rt = viewport();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(screenPos, local)) return false;
    y = local.y;
    return true;
}

void ScrollList::BeginDrag(Vec2 screenPos) {
    if (!LocalY(screenPos, s_->dragStartY)) return;
    s_->dragging = true;
    s_->dragStartOffset = s_->offset;
    s_->velocity = 0;
}

// Works from the offset at the start of the drag, not the last one, so the rubber effect applies
// to the whole pull and does not compound from move to move.
void ScrollList::Drag(Vec2 screenPos) {
    float y;
    if (!s_->dragging || !LocalY(screenPos, y)) return;
    // Moving the finger up (local y grows) moves the content up: the scroll position grows.
    const float raw = s_->dragStartOffset + (y - s_->dragStartY);
    const float max = maxScrollPosition();
    if (movement == ScrollMovement::Clamped) {
        s_->offset = std::clamp(raw, 0.0f, max);
    } else if (raw < 0) {
        s_->offset = RubberDelta(raw, viewportHeight());
    } else if (raw > max) {
        s_->offset = max + RubberDelta(raw - max, viewportHeight());
    } else {
        s_->offset = raw;
    }
    ApplyContent();
    Refresh();
}

// Velocity is kept, and the next LateUpdate hands it to StepScroll as the fling.
void ScrollList::EndDrag() { s_->dragging = false; }

void ScrollList::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (s_->dragging) {
        if (dt > 0) {
            const float measured = (s_->offset - s_->prevOffset) / dt;
            // Smooths the finger speed: 4 units in 0.02 s measure 200, and from rest the velocity
            // rises to 40. A finger held still drains it, so a pause before release weakens the
            // fling.
            s_->velocity = Lerp(s_->velocity, measured, std::min(1.0f, dt * 10));
        }
    } else {
        StepScroll(s_->offset, s_->velocity, maxScrollPosition(), dt, motion());
    }
    s_->prevOffset = s_->offset;
    ApplyContent();
    Refresh();
}

void ScrollList::ApplyContent() {
    Object* c = content.Get();
    RectTransform* rt = c ? RectTransform::Of(*c) : nullptr;
    if (!rt) return;
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, s_->contentHeight};
    // Pivot and anchors sit on the top edge and y points up, so a growing offset lifts the
    // content.
    rt->SetAnchoredPosition({0, s_->offset});
}

void ScrollList::Place(Object& view, int index, float width) const {
    const int cols = columnCount();
    const int row = index / cols, col = index % cols;
    // Width 340, side paddings 10, spacing 10 and 3 columns give cells of 100; column 1 then
    // starts at 120 and is centred at 170.
    const float cellW = (width - paddingLeft - paddingRight - spacing.x * float(cols - 1)) / float(cols);
    const float x = paddingLeft + float(col) * (cellW + spacing.x);
    const float y = s_->rowTops[row], h = s_->rowHeights[row];
    RectTransform& rt = RectTransform::Ensure(view);
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {cellW, h};
    // Row tops count downwards while y points up, hence the minus sign.
    rt.SetAnchoredPosition({x + cellW * 0.5f, -(y + h * 0.5f)});
}

void ScrollList::RecycleAll() {
    for (const View& v : s_->views) {
        if (Object* o = v.object.Get()) {
            o->SetActive(false);
            s_->pool.push_back(v.object);
        }
    }
    s_->views.clear();
}

Object* ScrollList::Acquire(int index) {
    Object* view = nullptr;
    // Pooled views may have been destroyed meanwhile, so dead handles are dropped until a live one
    // turns up.
    while (!view && !s_->pool.empty()) {
        view = s_->pool.back().Get();
        s_->pool.pop_back();
    }
    if (!view) {
        const Object* tpl = rowTemplate.Get();
        Object* parent = content.Get();
        Scene* scene = object().scene();
        if (!tpl || !parent || !scene) {
            // Refresh tries again every frame, so the error is logged once only.
            if (!s_->warnedNoTemplate) Log::Error("ScrollList on " + object().Path() + ": field \"rowTemplate\" is none");
            s_->warnedNoTemplate = true;
            return nullptr;
        }
        view = scene->Instantiate(*tpl, parent);
    }
    Place(*view, index, s_->placedWidth);
    view->SetActive(true);
    // Runs for new and reused views alike, so FillRow must overwrite whatever an earlier item left
    // behind.
    if (ScrollListDataSource* src = source()) src->FillRow(*view, index);
    return view;
}

void ScrollList::Refresh() {
    const float width = viewportWidth();
    // The placed width starts at -1, which no viewport width equals, so the first pass always
    // records the real one.
    if (width != s_->placedWidth) {
        s_->placedWidth = width;
        for (const View& v : s_->views) {
            if (Object* o = v.object.Get()) Place(*o, v.index, width);
        }
    }
    // The rows touching [offset, offset + viewport height], widened by the buffer.
    const int rows = rowCount();
    const float top = s_->offset, bottom = s_->offset + viewportHeight();
    const auto& tops = s_->rowTops;
    const auto& heights = s_->rowHeights;
    const auto byRow = [&](auto pred) {
        int lo = 0, hi = rows;  // first row for which pred is false; pred holds for a prefix
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (pred(mid)) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    };
    // Both searches need row tops and bottoms in ascending order. With rows of 50, offset 120 and
    // viewport height 100, first is 2 and last is 4; a buffer of 1 widens that to 1..5.
    int first = byRow([&](int r) { return tops[r] + heights[r] <= top; });
    int last = byRow([&](int r) { return tops[r] < bottom; }) - 1;
    // At most every row: a larger count from data would overflow the sums below.
    const int buffer = std::clamp(bufferRows, 0, rows);
    first = std::max(0, first - buffer);
    last = std::min(rows - 1, last + buffer);
    const int cols = columnCount();
    const int begin = first * cols;
    // An empty range ends where it begins, and the item count cuts a partial last row: 7 items in
    // 3 columns stop at 7, not 9.
    const int end = last < first ? begin : std::min(s_->itemCount, (last + 1) * cols);

    auto& views = s_->views;
    auto& next = s_->scratch;
    next.clear();
    // Views going out of range are pooled before new ones are acquired, so they can serve the rows
    // coming in during the same pass. Kept views stay in ascending order, which the merge relies
    // on.
    for (const View& v : views) {
        if (v.index >= begin && v.index < end && v.object.IsAlive()) {
            next.push_back(v);
        } else if (Object* o = v.object.Get()) {
            o->SetActive(false);
            s_->pool.push_back(v.object);
        }
    }
    views.swap(next);
    // Merge the kept views (ascending) with new ones for the indices they do not cover.
    next.clear();
    size_t k = 0;
    // Kept views are not filled again. An index whose Acquire fails is left out and tried at the
    // next Refresh.
    for (int i = begin; i < end; ++i) {
        if (k < views.size() && views[k].index == i) {
            next.push_back(views[k++]);
        } else if (Object* o = Acquire(i)) {
            next.push_back({i, o->handle()});
        }
    }
    views.swap(next);
}

}  // namespace engine
