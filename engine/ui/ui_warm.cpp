// Labels made ahead: a walk over every element of the root canvases, hidden screens included, that
// makes the texture of each label not made yet, a few a frame, while frames have time to spare.
#include <chrono>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_layout.h"

namespace engine::UI {
namespace {

using Clock = std::chrono::steady_clock;

struct WarmState {
    Clock::time_point end;
    float canvasScale;
};

/// False once the budget is spent.
bool WarmNode(const Object& o, const UIFrame& frame, WarmState& s) {
    if (Text* label = o.GetComponent<Text>(); label && label->Warm(frame.rect, s.canvasScale)) {
        if (Clock::now() >= s.end) return false;
    }
    for (const auto& child : o.children()) {
        const UIFrame inner = ChildFrame(frame, *child, RectTransform::Of(*child));
        if (!WarmNode(*child, inner, s)) return false;
    }
    return true;
}

}  // namespace

void WarmLabels(double budgetMs) {
    if (budgetMs <= 0) return;
    static std::vector<Canvas*> canvases;
    Canvas::CollectRoots(canvases);
    const Vec2 screen = Canvas::ScreenSize();
    WarmState state{Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double, std::milli>(budgetMs)),
                    0};
    for (Canvas* c : canvases) {
        state.canvasScale = c->ScaleFactor(screen);
        if (!WarmNode(c->object(), CanvasFrame(*c, screen), state)) return;
    }
}

}  // namespace engine::UI
