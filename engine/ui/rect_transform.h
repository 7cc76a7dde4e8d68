// The layout data of a UI element: where its rectangle sits inside its parent's rectangle
// (anchors, pivot, position, size). The object's Transform still carries scale and rotation.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class ScrollList;
class Selectable;

/// A raw pointer between two components of one object that a copy does not carry over, so a cloned
/// component starts unlinked and links itself when it wakes.
template <class T>
class UILink {
public:
    UILink() = default;
    UILink(const UILink&) {}
    UILink& operator=(const UILink&) { return *this; }
    UILink& operator=(T* p) {
        p_ = p;
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

/// Canvas units, y up. The parent's rectangle is the parent's RectTransform rect, or the whole canvas
/// under a Canvas; a child object without a RectTransform passes its parent's rect on unchanged.
///
/// - `anchorMin`/`anchorMax`: corners of the anchor box as fractions of the parent rect, (0, 0) its
///   bottom-left and (1, 1) its top-right. Equal anchors pin a point; different ones stretch.
/// - `pivot`: the point of this rect, as fractions of its size, that stands at the anchored position
///   and about which the Transform's scale and rotation act.
/// - anchored position: the pivot's offset from the point of the anchor box at `pivot`. It is the
///   Transform's local position (x, y), so position tweens move UI elements too.
/// - `sizeDelta`: this rect's size minus the anchor box's size (its plain size when the anchors meet).
///
/// Reparent UI objects with SetParent(parent, false): keeping a "world" position means nothing here.
class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform)

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    /// Declares "anchorMin", "anchorMax", "pivot", "anchoredPosition" and "sizeDelta".
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    /// Anchors on the parent's corners with the given insets (canvas units): left, bottom, right, top.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// Anchors and pivot at one point of the parent, with a fixed size.
    void Pin(Vec2 anchorAndPivot, Vec2 position, Vec2 size);

    /// A multiplier on top of the Transform's scale for short-lived feedback (a pressed button
    /// shrinks); not data, not copied.
    float feedbackScale() const { return feedbackScale_; }
    void SetFeedbackScale(float s) { feedbackScale_ = s; }

    /// This element's rect in its own space (origin at the pivot), canvas units.
    UIRect rect() const;
    /// Corners in screen pixels: bottom-left, top-left, top-right, bottom-right. False when the object
    /// is in no canvas (the corners are then zero).
    bool GetScreenCorners(Vec2 out[4]) const;
    /// The screen-space bounding box of the corners, pixels, origin top-left.
    UIRect GetScreenRect() const;
    /// Maps a screen pixel into this element's space; false outside a canvas or at a zero scale.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    /// The root canvas above (or on) this object, or null.
    Canvas* canvas() const;

    /// The object's RectTransform, or null; cheaper than GetComponent.
    static RectTransform* Of(const Object& o);
    /// The object's RectTransform, made (stretched over the parent) when it has none.
    static RectTransform& Ensure(Object& o);

    // The UI components of this object, linked when they wake and unlinked when they go; the layout
    // walks read them instead of searching the object's components.
    Graphic* graphic() const { return graphic_.get(); }
    CanvasGroup* group() const { return group_.get(); }
    Selectable* selectable() const { return selectable_.get(); }
    ScrollList* scrollList() const { return scrollList_.get(); }
    Canvas* ownCanvas() const { return canvas_.get(); }
    /// One component of each kind per object; a second one replaces the first (with a warning).
    void Link(Graphic& g);
    void Link(CanvasGroup& g);
    void Link(Selectable& s);
    void Link(ScrollList& s);
    void Link(Canvas& c);
    /// Clears whichever slot holds `c`.
    void Unlink(const Component& c);

private:
    template <class T>
    void LinkSlot(UILink<T>& slot, T& c);

    float feedbackScale_ = 1;
    UILink<Graphic> graphic_;
    UILink<CanvasGroup> group_;
    UILink<Selectable> selectable_;
    UILink<ScrollList> scrollList_;
    UILink<Canvas> canvas_;
};

}  // namespace engine
