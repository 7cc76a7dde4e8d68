/*
 * Keeps the list of enabled canvases and works out how each one scales to the screen. OnEnable and
 * OnDisable maintain the list, and CollectRoots filters it through isRoot and sorts it for
 * drawing. ScaleFactor is the basis of the size in canvas units.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// Every enabled canvas on an active object, in enabling order.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

uint64_t g_nextSequence = 1;

}  // namespace

void Canvas::Fields(FieldVisitor& v) {
    Field(v, "referenceResolution", referenceResolution);
    Field(v, "scaleMode", scaleMode);
    Field(v, "matchWidthOrHeight", matchWidthOrHeight);
    Field(v, "sortingOrder", sortingOrder);
    Field(v, "receivesInput", receivesInput);
}

void Canvas::Awake() { RectTransform::Ensure(object()).Link(*this); }

void Canvas::OnEnable() {
    // Enabling again takes a new number, so the canvas moves behind its equals in the tie order.
    enableSequence_ = g_nextSequence++;
    Enabled().push_back(this);
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(object())) rt->Unlink(*this);
}

float Canvas::ScaleFactor(Vec2 screen) const {
    // A reference side of zero or less counts as 1, which avoids dividing by zero.
    const float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
    const float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
    const float sx = screen.x / rw, sy = screen.y / rh;
    float s = 1;
    switch (scaleMode) {
        case CanvasScaleMode::Expand:
            s = std::min(sx, sy);
            break;
        case CanvasScaleMode::MatchWidthOrHeight: {
            const float m = Clamp01(matchWidthOrHeight);
            // Averaging logarithms treats doubling and halving as opposites: sx = 2, sy = 0.5 and
            // m = 0.5 give 1, where a plain average gives 1.25.
            s = std::exp2(Lerp(std::log2(sx), std::log2(sy), m));
            break;
        }
        case CanvasScaleMode::ConstantPixelSize:
            s = 1;
            break;
    }
    // size() divides by this result, so it must stay above zero. A NaN, possible from the
    // logarithms of an empty screen, fails the comparison and also becomes the minimum.
    return s > 1e-6f ? s : 1e-6f;
}

Vec2 Canvas::size() const {
    const Vec2 screen = ScreenSize();
    return screen / ScaleFactor(screen);
}

bool Canvas::isRoot() const {
    if (!isActiveAndEnabled()) return false;
    for (const Object* p = object().parent(); p; p = p->parent()) {
        const RectTransform* rt = RectTransform::Of(*p);
        const Canvas* c = rt ? rt->ownCanvas() : nullptr;
        // A disabled canvas above does not count, so this one becomes a root while its ancestor is
        // off.
        if (c && c->isActiveAndEnabled()) return false;
    }
    return true;
}

Vec2 Canvas::ScreenSize() { return {float(Screen::width()), float(Screen::height())}; }

void Canvas::CollectRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled()) {
        if (c->isRoot()) out.push_back(c);
    }
    // Enabling order is unique, so the order is total and repeatable.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSequence_ < b->enableSequence_;
    });
}

}  // namespace engine
