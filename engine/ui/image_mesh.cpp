#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Maps a point of the square [-1, 1]² onto `rect` and its texture rect.
struct SquareMap {
    const UIRect& rect;
    const UIRect& uv;
    Color color;

    int Vertex(UIMesh& mesh, Vec2 s) const {
        const float u = (s.x + 1) * 0.5f, v = (s.y + 1) * 0.5f;
        return mesh.AddVertex({rect.x + u * rect.w, rect.y + v * rect.h}, {uv.x + u * uv.w, uv.y + (1 - v) * uv.h},
                              color);
    }
};

/// Where the ray at `angle` (radians, counter-clockwise from +x) leaves the square [-1, 1]².
Vec2 OnSquare(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return kPi * 0.5f;
        case FillOrigin::Left: return kPi;
        case FillOrigin::Bottom: break;
    }
    return -kPi * 0.5f;
}

void AddRadial(UIMesh& mesh, const SquareMap& map, const FillDef& fill) {
    // A fan from the centre: the start point, every corner the sweep passes, the end point.
    const float sweep = Clamp01(fill.amount) * 2 * kPi;
    const float dir = fill.clockwise ? -1.0f : 1.0f;  // clockwise on screen is clockwise in y-up space too
    const float start = StartAngle(fill.origin);
    const int centre = map.Vertex(mesh, {0, 0});
    int prev = map.Vertex(mesh, OnSquare(start));
    // Corners sit at 45° + k·90°; find the first one strictly after the start in the sweep direction.
    const float quarter = kPi * 0.5f;
    const float rel = (start - kPi * 0.25f) / quarter;  // start in corner steps
    float k = dir > 0 ? std::floor(rel) + 1 : std::ceil(rel) - 1;
    for (;; k += dir) {
        const float cornerAngle = kPi * 0.25f + k * quarter;
        const float along = (cornerAngle - start) * dir;
        if (along >= sweep - 1e-6f) break;
        const int corner = map.Vertex(mesh, OnSquare(cornerAngle));
        mesh.AddTriangle(centre, prev, corner);
        prev = corner;
    }
    const int last = map.Vertex(mesh, OnSquare(start + dir * sweep));
    mesh.AddTriangle(centre, prev, last);
}

}  // namespace

void AddFilledRect(UIMesh& mesh, const UIRect& rect, const UIRect& uv, Color color, const FillDef& fill) {
    const float t = Clamp01(fill.amount);
    if (t <= 0) return;
    if (t >= 1) {
        mesh.AddQuad(rect, uv, color);
        return;
    }
    switch (fill.method) {
        case FillMethod::Horizontal: {
            const bool fromRight = fill.origin == FillOrigin::Right;
            const float w = rect.w * t, uw = uv.w * t;
            mesh.AddQuad({fromRight ? rect.x + rect.w - w : rect.x, rect.y, w, rect.h},
                         {fromRight ? uv.x + uv.w - uw : uv.x, uv.y, uw, uv.h}, color);
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fill.origin == FillOrigin::Top;
            const float h = rect.h * t, uh = uv.h * t;
            // Texture v runs down while local y runs up: the bottom of the rect is the end of uv.
            mesh.AddQuad({rect.x, fromTop ? rect.y + rect.h - h : rect.y, rect.w, h},
                         {uv.x, fromTop ? uv.y : uv.y + uv.h - uh, uv.w, uh}, color);
            return;
        }
        case FillMethod::Radial360:
            AddRadial(mesh, SquareMap{rect, uv, color}, fill);
            return;
    }
}

void AddSlicedRect(UIMesh& mesh, const UIRect& rect, const UIRect& uv, float border, Vec2 uvBorder, Color color) {
    // Corners that do not fit shrink together, as the rect's smaller side allows.
    const float fit = std::min({1.0f, border > 0 ? rect.w * 0.5f / border : 1.0f, border > 0 ? rect.h * 0.5f / border : 1.0f});
    const float b = std::max(0.0f, border * fit);
    const float xs[4] = {rect.x, rect.x + b, rect.x + rect.w - b, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + b, rect.y + rect.h - b, rect.y + rect.h};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.w - uvBorder.x, uv.x + uv.w};
    // Local y runs up, texture v runs down: the bottom row of quads samples the end of uv.
    const float vs[4] = {uv.y + uv.h, uv.y + uv.h - uvBorder.y, uv.y + uvBorder.y, uv.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color);
        }
    }
}

UIRect FitAspect(const UIRect& rect, float aspect) {
    if (aspect <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
    float w = rect.w, h = rect.w / aspect;
    if (h > rect.h) {
        h = rect.h;
        w = rect.h * aspect;
    }
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

}  // namespace engine
