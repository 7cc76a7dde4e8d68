/*
 * Stores an element's anchors, pivot and size here, but its anchored position in the object's
 * Transform, so both must be set for a layout to hold. Rect, corner and pointer queries ask
 * ComputeFrame anew on each call, and the class caches no result of its own. The link slots are
 * separate from layout: sibling components put themselves in through Link and must leave through
 * Unlink before they go.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
    Field(v, "anchorMin", anchorMin);
    Field(v, "anchorMax", anchorMax);
    Field(v, "pivot", pivot);
    // The anchored position lives in the Transform; a component on no object (a tool listing
    // defaults) declares it at zero.
    const bool attached = handleId().generation != 0;
    Vec2 position = attached ? anchoredPosition() : Vec2{};
    Field(v, "anchoredPosition", position);
    // A visitor that loads values changes only the local copy, so it has to be written back.
    if (attached) SetAnchoredPosition(position);
    Field(v, "sizeDelta", sizeDelta);
}

void RectTransform::Awake() {
    if (Of(object()) != this) Log::Warning("RectTransform on " + object().Path() + ": the object has one already");
}

void RectTransform::OnDestroy() {
    // Tested before the slots are cleared, as afterwards the group could no longer be seen.
    if (group_) CanvasGroup::CountLinkChange();
    graphic_ = nullptr;
    group_ = nullptr;
    selectable_ = nullptr;
    scrollList_ = nullptr;
    canvas_ = nullptr;
}

Vec2 RectTransform::anchoredPosition() const { return object().transform().localPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Transform& t = object().transform();
    const Vec3 old = t.localPosition();
    // Keeps z, and skips the Transform write when nothing moved.
    if (old.x != p.x || old.y != p.y) t.SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 200 wide, left 10 and right 30 give a size delta of -40 and a position of -10:
    // width 160, centre 90, so the rect spans 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::Pin(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

UIRect RectTransform::rect() const {
    UIFrame f;
    if (ComputeFrame(object(), f)) return f.rect;
    // Without a frame the anchor box counts as zero-sized: 100 by 100 with a centred pivot gives
    // (-50, -50, 100, 100).
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
}

bool RectTransform::GetScreenCorners(Vec2 out[4]) const {
    UIFrame f;
    if (!ComputeFrame(object(), f)) {
        for (int i = 0; i < 4; ++i) out[i] = {};
        return false;
    }
    const UIRect& r = f.rect;
    out[0] = f.toScreen.Apply(r.min());
    out[1] = f.toScreen.Apply({r.x, r.y + r.h});
    out[2] = f.toScreen.Apply(r.max());
    out[3] = f.toScreen.Apply({r.x + r.w, r.y});
    return true;
}

UIRect RectTransform::GetScreenRect() const {
    UIFrame f;
    return ComputeFrame(object(), f) ? BoundsOf(f.toScreen, f.rect) : UIRect{};
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    UIFrame f;
    Affine2 inv;
    // On failure `local` is left unwritten, so callers must check the result.
    if (!ComputeFrame(object(), f) || !f.toScreen.Invert(inv)) return false;
    local = inv.Apply(screen);
    return true;
}

Canvas* RectTransform::canvas() const { return RootCanvasOf(object()); }

RectTransform* RectTransform::Of(const Object& o) {
    // Comparing the type name's address skips a dynamic_cast per component; the class is final.
    for (const auto& c : o.components()) {
        if (c->TypeName() == kTypeName && !c->isDestroyed()) return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

RectTransform& RectTransform::Ensure(Object& o) {
    // An existing RectTransform keeps its layout; only a new one is stretched.
    if (RectTransform* rt = Of(o)) return *rt;
    RectTransform* rt = o.AddComponent<RectTransform>();
    rt->Stretch();
    return *rt;
}

template <class T>
void RectTransform::LinkSlot(UILink<T>& slot, T& c) {
    // Linking the same component again is silent.
    if (slot && slot.get() != &c) {
        Log::Warning(std::string(c.TypeName()) + " on " + object().Path() + ": the object has a " +
                     slot->TypeName() + " already; the new one replaces it");
    }
    slot = &c;
}

void RectTransform::Link(Graphic& g) { LinkSlot(graphic_, g); }
void RectTransform::Link(CanvasGroup& g) { LinkSlot(group_, g); }
void RectTransform::Link(Selectable& s) { LinkSlot(selectable_, s); }
void RectTransform::Link(ScrollList& s) { LinkSlot(scrollList_, s); }
void RectTransform::Link(Canvas& c) { LinkSlot(canvas_, c); }

void RectTransform::Unlink(const Component& c) {
    auto clear = [&c](auto& slot) {
        // Compares addresses, so a component that was already replaced does not clear its
        // successor's link when it goes.
        if (static_cast<const Component*>(slot.get()) == &c) slot = nullptr;
    };
    clear(graphic_);
    clear(group_);
    clear(selectable_);
    clear(scrollList_);
    clear(canvas_);
}

}  // namespace engine
