/*
 * Draws a level's moving nodes and items over a preview frame, converting world positions to
 * screen positions through the camera, and reduces a timed route to the plain route form. Drawing
 * changes only the frame and leaves the wording of labels to the callback it is given.
 */
#include "tools/level_tools/preview_elements.h"

#include "engine/render/camera.h"
#include "engine/render/raster.h"

namespace {

const engine::Color kItemColor = engine::Color::Hex(0xFFC83D);
const engine::Color kTrackColor = engine::Color::Hex(0x7FE3FF);
const engine::Color kInk = engine::Color::Hex(0x14142A);

engine::Vec2 ScreenOf(const engine::Camera& camera, engine::Vec2 world) {
    return camera.WorldToScreenPoint({world.x, world.y, 0});
}

}  // namespace

void DrawElements(engine::Raster& frame, const engine::Camera& camera, const RouteProblem& problem,
                  const RouteElements& elements, const PreviewLabel& label) {
    // Pixels per world unit, measured along x through the camera; item reaches are in world units
    // and need it to become radii.
    const float unit = engine::Vec2::Distance(ScreenOf(camera, {0, 0}), ScreenOf(camera, {1, 0}));
    for (size_t i = 0; i < elements.motion.size() && i < problem.nodes.size(); ++i) {
        const RouteMotion& m = elements.motion[i];
        if (!m.moves) continue;
        const engine::Vec2 a = ScreenOf(camera, m.pos0 + m.offset), b = ScreenOf(camera, m.pos1 + m.offset);
        // The dark line is twice as wide as the bright one drawn over it, which leaves an edge of
        // 1.5 pixels on both sides.
        frame.DrawLine(a, b, 6, engine::Paint::Solid(kInk.WithAlpha(0.7f)));
        frame.DrawLine(a, b, 3, engine::Paint::Solid(kTrackColor));
        for (engine::Vec2 end : {a, b}) frame.FillCircle(end, 5, engine::Paint::Solid(kTrackColor));
        label(problem.nodes[i].name, a + engine::Vec2{-20, 8}, kTrackColor);
    }
    for (const RouteItem& item : elements.items) {
        const engine::Vec2 at = ScreenOf(camera, item.position);
        frame.StrokeCircle(at, item.reach * unit, 3, engine::Paint::Solid(kItemColor));
        label(item.name, at + engine::Vec2{item.reach * unit + 2, -8}, kItemColor);
    }
}

// Waits, start times and collected items are dropped; fields other than `found` and `moves` keep
// their defaults.
RouteResult AsRoute(const TimedResult& timed) {
    RouteResult route;
    route.found = timed.found;
    for (const TimedMove& m : timed.moves) route.moves.push_back(m.move);
    return route;
}
