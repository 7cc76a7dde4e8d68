// The UI hit test: the canvas trees walked back to front so the first hit is the topmost.
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_walk.h"

namespace engine::UI {
namespace {

// One hit test in progress: Run sets `canvas` before walking each tree, and Visit copies it into
// the hits.
struct Query {
    Vec2 point;
    Canvas* canvas;
    std::vector<UIRaycastResult>* out;  ///< null: stop at the first hit
    UIRaycastResult first;
    bool found = false;
};

// Takes the point back into local space, where the rect is axis-aligned whatever the element's
// turn. A map flattened to zero scale has no inverse and counts as a miss.
bool Inside(const UIWalkNode& n, Vec2 screen) {
    const Affine2& m = n.frame.toScreen;
    if (m.b == 0 && m.c == 0) {
        // Unturned (the usual case): undo the scale and offset per axis.
        if (m.a == 0 || m.d == 0) return false;
        return n.frame.rect.Contains({(screen.x - m.tx) / m.a, (screen.y - m.ty) / m.d});
    }
    Affine2 inv;
    return m.Invert(inv) && n.frame.rect.Contains(inv.Apply(screen));
}

/// True when the query is answered and the walk can stop.
bool Visit(const UIWalkNode& n, Query& q) {
    // A point outside a mask rules out the whole subtree, including children that reach beyond the
    // mask.
    if (n.mask() && !Inside(n, q.point)) return false;
    const auto& children = n.object->children();
    UIWalkNode child;
    // Children come before their parent and later siblings before earlier ones, the reverse of
    // back-to-front order.
    for (size_t i = children.size(); i-- > 0;) {
        if (EnterChild(n, *children[i], child) && Visit(child, q)) return true;
    }
    // Tested only after the children, because each child carries its own combined group state and
    // may still be hit.
    if (!n.group.blocksRaycasts) return false;
    Graphic* g = n.graphic();
    // A scroll list is a target even without a raycast graphic, so a drag can start on its bare
    // area; the hit's graphic is then null.
    const bool target = (g && g->raycastTarget) || n.scrollList();
    if (!target || !Inside(n, q.point)) return false;
    const UIRaycastResult hit{const_cast<Object*>(n.object), g && g->raycastTarget ? g : nullptr, q.canvas};
    if (!q.out) {
        q.first = hit;
        q.found = true;
        return true;
    }
    // Returning false keeps the walk going, so the list fills topmost first.
    q.out->push_back(hit);
    return false;
}

void Run(Query& q) {
    static std::vector<Canvas*> canvases;
    Canvas::CollectRoots(canvases);
    const Vec2 screen = Canvas::ScreenSize();
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        // A canvas that takes no input is passed over, and the ones beneath it can still be hit.
        if (!c->receivesInput) continue;
        q.canvas = c;
        if (Visit(EnterCanvas(*c, screen), q)) return;
    }
}

}  // namespace

void RaycastAll(Vec2 screenPos, std::vector<UIRaycastResult>& out) {
    out.clear();
    Query q{screenPos, nullptr, &out, {}, false};
    Run(q);
}

std::vector<UIRaycastResult> RaycastAll(Vec2 screenPos) {
    std::vector<UIRaycastResult> out;
    RaycastAll(screenPos, out);
    return out;
}

// `out` is written only on a hit; on a miss it keeps its former value.
bool RaycastTop(Vec2 screenPos, UIRaycastResult& out) {
    Query q{screenPos, nullptr, nullptr, {}, false};
    Run(q);
    if (q.found) out = q.first;
    return q.found;
}

bool IsPointerOverUI(Vec2 screenPos) {
    UIRaycastResult hit;
    return RaycastTop(screenPos, hit);
}

bool IsPointerOverUI() { return IsPointerOverUI(Input::mousePosition()); }

namespace {

// Climbs from the hit object to the nearest active, enabled component that `get` finds. Disabled
// ones are passed over, and the canvas object is itself tested before the climb stops there.
template <class T, class Get>
T* NearestAbove(const UIRaycastResult& hit, Get get) {
    const Object* stop = hit.canvas ? &hit.canvas->object() : nullptr;
    for (const Object* o = hit.object; o; o = o->parent()) {
        const RectTransform* rt = RectTransform::Of(*o);
        T* t = rt ? get(*rt) : nullptr;
        if (t && t->isActiveAndEnabled()) return t;
        if (o == stop) break;
    }
    return nullptr;
}

}  // namespace

Selectable* HandlerOf(const UIRaycastResult& hit) {
    return NearestAbove<Selectable>(hit, [](const RectTransform& rt) { return rt.selectable(); });
}

ScrollList* DragTargetOf(const UIRaycastResult& hit) {
    return NearestAbove<ScrollList>(hit, [](const RectTransform& rt) { return rt.scrollList(); });
}

}  // namespace engine::UI
