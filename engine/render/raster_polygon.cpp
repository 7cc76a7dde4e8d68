// Polygon filling by scanlines: every pixel row is sampled on several sub-rows, and on each sub-row
// the spans between edge crossings add their exact horizontal coverage. Works for concave and
// self-crossing outlines with either fill rule.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/raster.h"

namespace engine {
namespace {

constexpr int kSubRows = 16;

struct Crossing {
    float x;
    int winding;  ///< +1 where the edge goes down, -1 where it goes up
};

/// Adds `weight` times the coverage of [x0, x1) to the pixel cells of `row`.
void AddSpan(std::vector<float>& row, float x0, float x1, float weight) {
    const int width = static_cast<int>(row.size());
    x0 = std::clamp(x0, 0.0f, float(width));
    x1 = std::clamp(x1, 0.0f, float(width));
    if (x1 <= x0) return;
    const int i0 = static_cast<int>(x0), i1 = static_cast<int>(x1);
    if (i0 == i1) {
        row[i0] += (x1 - x0) * weight;
        return;
    }
    row[i0] += (i0 + 1 - x0) * weight;
    for (int i = i0 + 1; i < i1; ++i) row[i] += weight;
    if (i1 < width) row[i1] += (x1 - i1) * weight;
}

}  // namespace

void Raster::FillPolygon(std::span<const Vec2> points, const Paint& paint, FillRule rule) {
    if (points.size() < 3 || empty()) return;
    float minY = points[0].y, maxY = points[0].y, minX = points[0].x, maxX = points[0].x;
    for (Vec2 p : points) {
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
    if (y0 > y1 || x0 > x1) return;

    std::vector<float> row(width_, 0.0f);
    std::vector<Crossing> crossings;
    crossings.reserve(points.size());
    const float weight = 1.0f / kSubRows;
    for (int y = y0; y <= y1; ++y) {
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = y + (s + 0.5f) * weight;
            crossings.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const Vec2 a = points[i], b = points[(i + 1) % points.size()];
                if (a.y == b.y) continue;
                // Half-open in y, so a vertex shared by two edges counts once.
                const bool down = a.y < b.y;
                const float top = down ? a.y : b.y, bottom = down ? b.y : a.y;
                if (sy < top || sy >= bottom) continue;
                const float t = (sy - a.y) / (b.y - a.y);
                crossings.push_back({a.x + (b.x - a.x) * t, down ? 1 : -1});
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                const bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (inside) AddSpan(row, crossings[i].x, crossings[i + 1].x, weight);
            }
        }
        for (int x = x0; x <= x1; ++x) {
            if (row[x] > 0) BlendPixel(x, y, paint.At(x + 0.5f, y + 0.5f), std::min(row[x], 1.0f), paint.blend);
            row[x] = 0;
        }
    }
}

}  // namespace engine
