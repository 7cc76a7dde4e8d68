// A UIPainter that writes down what the UI draws, for the drawing tests that need no renderer.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/ui.h"
#include "engine/ui/ui_painter.h"

namespace engine::testing {

/// Writes down what the UI draws: one line per mesh (its bounds and first colour) or clip change.
class RecordingPainter final : public UIPainter {
public:
    struct Call {
        bool clip;
        UIRect rect;  ///< the mesh's bounds, or the clip (zero for none)
        Color color;
        Texture* texture = nullptr;
    };
    std::vector<Call> calls;

    void DrawMesh(const UIMesh& mesh, Texture* texture) override {
        Vec2 lo = mesh.vertices()[0].position, hi = lo;
        for (const UIVertex& v : mesh.vertices()) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        calls.push_back({false, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, mesh.vertices()[0].color, texture});
    }
    void SetClip(const UIRect* r) override { calls.push_back({true, r ? *r : UIRect{}, {}}); }
};

/// Everything UI::Draw draws now.
inline std::vector<RecordingPainter::Call> DrawUI() {
    RecordingPainter p;
    UI::Draw(p);
    return p.calls;
}

}  // namespace engine::testing
