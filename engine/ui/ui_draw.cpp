// Drawing the canvases: each tree front to back in order, parents under children, clipped by the
// masking scroll lists.
#include "engine/core/object.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_walk.h"

namespace engine::UI {
namespace {

struct DrawState {
    UIPainter& painter;
    float canvasScale;
    /// The clip in force, or null for none.
    const UIRect* clip;
};

void DrawNode(const UIWalkNode& n, DrawState& s) {
    if (n.group.alpha > 0) {
        if (Graphic* g = n.graphic()) g->Draw(s.painter, n.frame, n.group.alpha, s.canvasScale);
    }
    const UIRect* outer = s.clip;
    UIRect clip;
    if (n.mask()) {
        const UIRect bounds = BoundsOf(n.frame.toScreen, n.frame.rect);
        clip = outer ? UIRect::Intersect(*outer, bounds) : bounds;
        s.clip = &clip;
        s.painter.SetClip(s.clip);
    }
    const auto& children = n.object->children();
    UIWalkNode child;
    for (size_t i = 0; i < children.size(); ++i) {
        if (EnterChild(n, *children[i], child)) DrawNode(child, s);
    }
    if (s.clip != outer) {
        s.clip = outer;
        s.painter.SetClip(outer);
    }
}

}  // namespace

void Draw(UIPainter& painter) {
    static std::vector<Canvas*> canvases;
    Canvas::CollectRoots(canvases);
    const Vec2 screen = Canvas::ScreenSize();
    for (Canvas* c : canvases) {
        DrawState state{painter, c->ScaleFactor(screen), nullptr};
        DrawNode(EnterCanvas(*c, screen), state);
    }
}

}  // namespace engine::UI
