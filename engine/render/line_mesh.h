// Turns a polyline in screen pixels into triangles: quads along the segments meeting at a shared
// mitre point on the inside of each bend, round or bevelled joins on the outside, and round caps.
// No pixel is covered twice, so translucent lines stay even. Edges are anti-aliased by a rim one
// pixel wide, either sampled from the line-edge texture (smooth in SDL's software renderer too,
// which snaps vertices to whole pixels) or faded through the vertex colours (textured lines).
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_batch.h"

namespace engine {

struct LineStyle {
    float startWidth = 1;  ///< pixels at the first point
    float endWidth = 1;    ///< pixels at the last point; widths between follow the length along the line
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool roundCaps = true;
    bool roundJoins = true;  ///< false: bevelled joins
    /// True: the batch draws with LineEdgeTexture() and u carries the rim. False: the batch's texture
    /// is the line's own, u runs 0..1 along the line and v 0..1 across it.
    bool edgeInTexture = true;
};

/// Working memory kept by the caller between frames, so building allocates nothing once warm.
struct LineScratch {
    std::vector<Vec2> points;
    std::vector<float> lengths;
};

/// Adds the line's triangles to `batch`, whose state (texture, blend) is already set. Fewer than two
/// distinct points draw nothing.
void BuildLineMesh(DrawBatch& batch, std::span<const Vec2> points, const LineStyle& style, LineScratch& scratch);

}  // namespace engine
