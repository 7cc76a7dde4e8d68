#include "engine/render/line_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_types.h"

namespace engine {
namespace {

constexpr float kMinSegment = 1e-3f;  ///< shorter segments are merged into their neighbours
constexpr float kEdgeOuterU = 0.99f;  ///< just inside the edge texture's far column

/// The cross-section of the line at one point: fully painted out to `inner`, its rim running on to
/// `outer`. Rim vertices carry `rim` (faded, or solid when the texture fades) and `uOuter`.
struct Rib {
    float inner, outer;
    Rgba8 solid, rim;
    float uInner, uOuter;  ///< edge texture: rim coordinate; own texture: distance along the line
    bool edge;
};

Rib RibAt(const LineStyle& style, float t) {
    const float w = std::max(Lerp(style.startWidth, style.endWidth, t), 0.0f);
    Color c = Color::Lerp(style.startColor, style.endColor, t);
    Rib r;
    r.edge = style.edgeInTexture;
    if (r.edge) {
        // A two-pixel rim centred on the true edge; the texture's one-pixel fade sits in its middle.
        r.inner = std::max(w * 0.5f - 1, 0.0f);
        r.outer = w * 0.5f + 1;
        r.uInner = Clamp01(0.5f + (r.inner - w * 0.5f) * 0.5f);
        r.uOuter = kEdgeOuterU;
        // Thinner than a pixel: the centre's sampled opacity would stay near one half; scale it to the width.
        if (w < 1) c.a *= w / (0.5f + w * 0.5f);
        r.solid = r.rim = ToRgba8(c);
    } else {
        if (w < 1) c.a *= w;
        r.inner = std::max(w * 0.5f - 0.5f, 0.0f);
        r.outer = w * 0.5f + 0.5f;
        // A fan samples one texel column; SDL's software renderer drops triangles whose texture
        // coordinates all sit on the far edge (u = 1), so keep it just inside.
        r.uInner = r.uOuter = std::min(t, 0.999f);
        r.solid = r.rim = ToRgba8(c);
        r.rim.a = 0;
    }
    return r;
}

/// Texture coordinates of a vertex on the rib's centre side (solid) or rim, at across-position v.
Vec2 UvOf(const Rib& r, bool rim, float v) { return {rim ? r.uOuter : r.uInner, r.edge ? 0.5f : v}; }

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x); }

/// How a bend at an inner point is built. On the inside both segments end at the shared mitre
/// points; when the mitre would reach past a segment (very sharp bends, short segments) each
/// segment keeps its square end there instead.
struct Bend {
    float outerSide = 1;  ///< +1: the outside of the bend is on the segments' +normal side
    bool mitred = false;
    Vec2 innerSolid, innerClear;
};

Bend BendAt(Vec2 p, Vec2 d0, float len0, Vec2 d1, float len1, const Rib& rib) {
    Bend b;
    b.outerSide = Vec2::Cross(d0, d1) > 0 ? -1.0f : 1.0f;
    const Vec2 n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
    const Vec2 bisector = (n0 + n1).Normalized();
    const float cosHalf = Vec2::Dot(bisector, n1);
    if (cosHalf < 0.1f || rib.outer / cosHalf > std::min(len0, len1)) return b;
    b.mitred = true;
    const Vec2 in = bisector * -b.outerSide;
    b.innerSolid = p + in * (rib.inner / cosHalf);
    b.innerClear = p + in * (rib.outer / cosHalf);
    return b;
}

/// A fan from `hub` over the arc around `center` from angle `from` turning by `sweep` radians, with
/// its fading rim; steps small enough to look round, or a single one (a bevel).
void AppendArc(DrawBatch& b, Vec2 hub, Vec2 center, float from, float sweep, const Rib& rib, bool round) {
    // Each step's chord stays within a quarter pixel of the true circle.
    const float step = rib.outer > 0.25f ? 2 * std::acos(1 - 0.25f / rib.outer) : kPi;
    const int k =
        round ? std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / std::max(step, 1e-3f))), 1, 48) : 1;
    const Vec2 uvSolid = UvOf(rib, false, 0.5f), uvRim = UvOf(rib, true, 0.5f);
    const int h = b.Vertex(hub, rib.solid, uvSolid);
    int prevIn = -1, prevOut = -1;
    for (int j = 0; j <= k; ++j) {
        const float a = from + sweep * float(j) / float(k);
        const Vec2 d{std::cos(a), std::sin(a)};
        const int in = b.Vertex(center + d * rib.inner, rib.solid, uvSolid);
        const int out = b.Vertex(center + d * rib.outer, rib.rim, uvRim);
        if (j > 0) {
            b.Triangle(h, prevIn, in);
            b.Triangle(prevIn, prevOut, out);
            b.Triangle(prevIn, out, in);
        }
        prevIn = in;
        prevOut = out;
    }
}

/// The four edge points of a segment's end at `p`: +normal rim, +normal solid, -normal solid,
/// -normal rim; a mitred bend replaces the two on its inside.
void EndRow(DrawBatch& b, Vec2 p, Vec2 n, const Rib& r, const Bend* bend, int out[4]) {
    Vec2 pos[4] = {p + n * r.outer, p + n * r.inner, p - n * r.inner, p - n * r.outer};
    if (bend && bend->mitred) {
        if (bend->outerSide < 0) {
            pos[0] = bend->innerClear;
            pos[1] = bend->innerSolid;
        } else {
            pos[2] = bend->innerSolid;
            pos[3] = bend->innerClear;
        }
    }
    const Rgba8 colors[4] = {r.rim, r.solid, r.solid, r.rim};
    const Vec2 uvs[4] = {UvOf(r, true, 0), UvOf(r, false, 0), UvOf(r, false, 1), UvOf(r, true, 1)};
    for (int i = 0; i < 4; ++i) out[i] = b.Vertex(pos[i], colors[i], uvs[i]);
}

}  // namespace

void BuildLineMesh(DrawBatch& batch, std::span<const Vec2> input, const LineStyle& style, LineScratch& scratch) {
    auto& pts = scratch.points;
    pts.clear();
    for (Vec2 p : input) {
        if (pts.empty() || Vec2::Distance(p, pts.back()) >= kMinSegment) pts.push_back(p);
    }
    const size_t m = pts.size();
    if (m < 2) return;
    auto& len = scratch.lengths;
    len.resize(m);
    len[0] = 0;
    for (size_t i = 1; i < m; ++i) len[i] = len[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
    const float total = len[m - 1];
    auto dirOf = [&](size_t seg) { return (pts[seg + 1] - pts[seg]) / (len[seg + 1] - len[seg]); };
    auto ribOf = [&](size_t i) { return RibAt(style, len[i] / total); };
    auto bendOf = [&](size_t i, const Rib& rib) {
        return BendAt(pts[i], dirOf(i - 1), len[i] - len[i - 1], dirOf(i), len[i + 1] - len[i], rib);
    };

    for (size_t i = 0; i + 1 < m; ++i) {
        const Vec2 dir = dirOf(i), n{-dir.y, dir.x};
        const Rib ra = ribOf(i), rb = ribOf(i + 1);
        Bend startBend, endBend;
        if (i > 0) startBend = bendOf(i, ra);
        if (i + 2 < m) endBend = bendOf(i + 1, rb);
        int a[4], b[4];
        EndRow(batch, pts[i], n, ra, i > 0 ? &startBend : nullptr, a);
        EndRow(batch, pts[i + 1], n, rb, i + 2 < m ? &endBend : nullptr, b);
        for (int k = 0; k < 3; ++k) {
            batch.Triangle(a[k], b[k], b[k + 1]);
            batch.Triangle(a[k], b[k + 1], a[k + 1]);
        }
        if (i > 0) {
            // Fill the outside of the bend at the segment's start, from the previous segment's edge to this one's.
            const Vec2 d0 = dirOf(i - 1), n0{-d0.y, d0.x};
            const float sweep = std::atan2(Vec2::Cross(n0, n), Vec2::Dot(n0, n));
            const Vec2 hub = startBend.mitred ? startBend.innerSolid : pts[i];
            if (std::abs(sweep) > 1e-4f) {
                AppendArc(batch, hub, pts[i], AngleOf(n0 * startBend.outerSide), sweep, ra, style.roundJoins);
            }
        }
    }
    if (!style.roundCaps) return;
    const Vec2 first = dirOf(0), last = dirOf(m - 2);
    AppendArc(batch, pts[0], pts[0], AngleOf({-first.y, first.x}), kPi, ribOf(0), true);
    AppendArc(batch, pts[m - 1], pts[m - 1], AngleOf({last.y, -last.x}), kPi, ribOf(m - 1), true);
}

}  // namespace engine
