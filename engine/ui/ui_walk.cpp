#include "engine/ui/ui_walk.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"

namespace engine {

Graphic* UIWalkNode::graphic() const {
    Graphic* g = rt ? rt->graphic() : nullptr;
    return g && g->enabled() ? g : nullptr;
}

ScrollList* UIWalkNode::scrollList() const {
    ScrollList* s = rt ? rt->scrollList() : nullptr;
    return s && s->enabled() ? s : nullptr;
}

ScrollList* UIWalkNode::mask() const {
    ScrollList* s = scrollList();
    return s && s->mask ? s : nullptr;
}

namespace {

UIGroupState WithOwnGroup(const RectTransform* rt, const UIGroupState& above) {
    const CanvasGroup* g = rt ? rt->group() : nullptr;
    return g && g->enabled() ? g->Combine(above) : above;
}

}  // namespace

UIWalkNode EnterCanvas(const Canvas& canvas, Vec2 screen) {
    UIWalkNode n;
    n.object = &canvas.object();
    n.rt = RectTransform::Of(canvas.object());
    n.frame = CanvasFrame(canvas, screen);
    n.group = WithOwnGroup(n.rt, {});
    return n;
}

bool EnterChild(const UIWalkNode& parent, const Object& child, UIWalkNode& out) {
    // The parent is active, so the child's own flag decides; an object marked for destruction is
    // still shown until the end of the frame, as everywhere else.
    if (!child.activeInHierarchy()) return false;
    out.object = &child;
    out.rt = RectTransform::Of(child);
    out.frame = ChildFrame(parent.frame, child, out.rt);
    out.group = WithOwnGroup(out.rt, parent.group);
    return true;
}

}  // namespace engine
