/*
 * Builds each element's frame by composing affine maps from the root canvas down. CanvasFrame
 * gives the root map, ChildFrame multiplies one level onto it, and ComputeFrame finds the root and
 * chains the two. Nothing is cached, so each ComputeFrame call walks the ancestors again.
 */
#include "engine/ui/ui_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A 1080 × 1920 screen at scale 2 gives the rect {-270, -480, 540, 960}; its local corner (270,
// 480) lands on pixel (1080, 0), the top right.
UIFrame CanvasFrame(const Canvas& canvas, Vec2 screen) {
    const float s = canvas.ScaleFactor(screen);
    const Vec2 size = screen / s;
    // y up in canvas units, y down on screen: the map flips y about the screen's centre.
    return {Affine2{s, 0, 0, -s, screen.x * 0.5f, screen.y * 0.5f}, {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

UIFrame ChildFrame(const UIFrame& parent, const Object& child, const RectTransform* rt) {
    const Transform& t = child.transform();
    const Vec3 local = t.localPosition();
    const Vec3 scale3 = t.localScale();
    const float fb = rt ? rt->feedbackScale() : 1.0f;
    // Scale and turn about the pivot, then move it into place: one map, one multiply.
    Affine2 own = Affine2::RotateScale(t.localRotation(), {scale3.x * fb, scale3.y * fb});
    if (!rt) {
        own.tx = local.x;
        own.ty = local.y;
        return {parent.toScreen * own, parent.rect};
    }

    const UIRect& pr = parent.rect;
    const Vec2 aMin{pr.x + rt->anchorMin.x * pr.w, pr.y + rt->anchorMin.y * pr.h};
    const Vec2 aMax{pr.x + rt->anchorMax.x * pr.w, pr.y + rt->anchorMax.y * pr.h};
    const Vec2 box = aMax - aMin;
    const Vec2 size = box + rt->sizeDelta;
    // The pivot sits at its own fraction of the anchor box, so sizeDelta grows the rect around the
    // pivot without moving it. With a parent 200 wide from x = -100, anchors 0 to 1, sizeDelta -20
    // and pivot 0.5, the origin is local.x and the rect runs from -90 to 90.
    own.tx = aMin.x + box.x * rt->pivot.x + local.x;
    own.ty = aMin.y + box.y * rt->pivot.y + local.y;
    return {parent.toScreen * own, {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y}};
}

Canvas* RootCanvasOf(const Object& o) {
    Canvas* root = nullptr;
    for (const Object* p = &o; p; p = p->parent()) {
        const RectTransform* rt = RectTransform::Of(*p);
        Canvas* c = rt ? rt->ownCanvas() : nullptr;
        // No early exit: a later match is higher up and replaces the nearer one.
        if (c && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

namespace {

bool FrameBelow(const Object& o, const Canvas& root, UIFrame& out) {
    if (&o == &root.object()) {
        out = CanvasFrame(root, Canvas::ScreenSize());
        return true;
    }
    // Recurses up to the root first, then composes on the way back, with `out` holding the
    // parent's frame until the next line replaces it. On failure `out` is left untouched.
    if (!o.parent() || !FrameBelow(*o.parent(), root, out)) return false;
    out = ChildFrame(out, o, RectTransform::Of(o));
    return true;
}

}  // namespace

bool ComputeFrame(const Object& o, UIFrame& out) {
    const Canvas* root = RootCanvasOf(o);
    return root && FrameBelow(o, *root, out);
}

}  // namespace engine
