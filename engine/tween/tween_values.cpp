/*
 * Turns elapsed time into an animated value and moves such values to and from the target.
 * LocateLoop picks the loop and the seconds into it, EvaluateValue eases between that loop's
 * endpoints, and WriteValue stores the result on the target. ReadValue fetches the current value
 * in the same float layout. Nothing is remembered between calls; the passed TweenState and
 * TweenExtras supply everything.
 */
#include "engine/tween/tween_values.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/tween/tween_color_target.h"

namespace engine::detail {
namespace {

// The tween's kind decides which of these two casts fits `object`; nothing checks it at run time.
Transform& TransformOf(const TweenState& s) { return static_cast<Object*>(s.object)->transform(); }
ITweenColorTarget& ColorOf(const TweenState& s) { return *static_cast<ITweenColorTarget*>(s.object); }

void Store(float out[4], Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Start of loop k of an incremental tween; the first two are the exact start and end values.
float Endpoint(const TweenState& s, int c, int64_t k) {
    // In floats, from + (to - from) can miss `to` by a rounding error, hence the two direct
    // returns. Going from 10 to 15, k = 3 gives 25.
    if (k == 0) return s.from[c];
    if (k == 1) return s.to[c];
    return s.from[c] + (s.to[c] - s.from[c]) * static_cast<float>(k);
}

}  // namespace

LoopPoint LocateLoop(const TweenState& s, double t, int64_t loops) {
    const double d = s.duration;
    // With no length, every loop is over at once: 3 loops give loop 2, and endless (-1) gives loop
    // 0.
    if (d <= kTimeEpsilon) return {std::max<int64_t>(loops - 1, 0), d};
    // Without this, d = 0.5 with 3 loops at t = 1.5 would land at the start of a fourth loop
    // instead of the end of loop 2.
    if (loops > 0 && t + kTimeEpsilon >= d * static_cast<double>(loops)) return {loops - 1, d};
    // Times are never negative here, so truncation is the floor.
    const double x = (t + kTimeEpsilon) * s.invDuration;
    // For d = 0.5 and t = 1.2, x is about 2.4, so k = 2 and 0.2 seconds remain.
    const int64_t k = x > 0 ? static_cast<int64_t>(x) : 0;
    double local = t - static_cast<double>(k) * d;
    // The epsilon added above can pick the next loop slightly early, which leaves a tiny negative
    // remainder here.
    if (local < kTimeEpsilon) local = 0;  // on the loop's start
    return {k, std::min(local, d)};
}

int ValueWidth(TweenKind kind) {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::LocalPosition:
        case TweenKind::LocalScale: return 3;
        case TweenKind::Color: return 4;
        case TweenKind::Sequence: return 0;
        default: return 1;
    }
}

void EvaluateValue(const TweenState& s, LoopPoint at, float out[4]) {
    // The comparison also covers a zero duration, where LocateLoop returns local == duration, so
    // invDuration is not used then.
    float u = at.local >= s.duration ? 1.0f : static_cast<float>(at.local * s.invDuration);
    // Odd loops mirror the time before easing: a quarter into loop 1 evaluates the curve at 0.75,
    // and the loop ends on the start value.
    if (s.loopType == LoopType::Yoyo && (at.loop & 1) != 0) u = 1 - u;
    const float e = EvaluateEase(s.ease, u);
    const int64_t k = s.loopType == LoopType::Incremental ? at.loop : 0;
    // Weighted this way an eased 0 or 1 lands exactly on a loop's start or end value.
    for (int c = 0, n = ValueWidth(s.kind); c < n; ++c) {
        // From 10 to 15 in loop 2 with e = 0.5, this blends 20 and 25 into 22.5.
        out[c] = Endpoint(s, c, k) * (1 - e) + Endpoint(s, c, k + 1) * e;
    }
}

void ReadValue(const TweenState& s, const TweenExtras& x, float out[4]) {
    switch (s.kind) {
        case TweenKind::Position: Store(out, TransformOf(s).position()); break;
        case TweenKind::LocalPosition: Store(out, TransformOf(s).localPosition()); break;
        case TweenKind::PositionX: out[0] = TransformOf(s).position().x; break;
        case TweenKind::PositionY: out[0] = TransformOf(s).position().y; break;
        case TweenKind::LocalScale: Store(out, TransformOf(s).localScale()); break;
        case TweenKind::Rotation: out[0] = TransformOf(s).rotation(); break;
        case TweenKind::LocalRotation: out[0] = TransformOf(s).localRotation(); break;
        case TweenKind::Color: {
            const Color c = ColorOf(s).GetTweenColor();
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = c.a;
            break;
        }
        case TweenKind::Alpha: out[0] = ColorOf(s).GetTweenColor().a; break;
        case TweenKind::Value: out[0] = x.getter ? x.getter() : 0.0f; break;
        case TweenKind::Sequence: break;
    }
}

void WriteValue(const TweenState& s, const TweenExtras& x, const float v[4]) {
    switch (s.kind) {
        case TweenKind::Position: TransformOf(s).SetPosition({v[0], v[1], v[2]}); break;
        case TweenKind::LocalPosition: TransformOf(s).SetLocalPosition({v[0], v[1], v[2]}); break;
        // Reads the whole position and replaces one axis, so other code or another tween can move
        // the remaining axes meanwhile.
        case TweenKind::PositionX: {
            Transform& t = TransformOf(s);
            Vec3 p = t.position();
            p.x = v[0];
            t.SetPosition(p);
            break;
        }
        case TweenKind::PositionY: {
            Transform& t = TransformOf(s);
            Vec3 p = t.position();
            p.y = v[0];
            t.SetPosition(p);
            break;
        }
        case TweenKind::LocalScale: TransformOf(s).SetLocalScale({v[0], v[1], v[2]}); break;
        case TweenKind::Rotation: TransformOf(s).SetRotation(v[0]); break;
        case TweenKind::LocalRotation: TransformOf(s).SetLocalRotation(v[0]); break;
        case TweenKind::Color: ColorOf(s).SetTweenColor({v[0], v[1], v[2], v[3]}); break;
        // Takes red, green and blue from the target at each write, so changes made to them during
        // the fade survive.
        case TweenKind::Alpha: ColorOf(s).SetTweenColor(ColorOf(s).GetTweenColor().WithAlpha(v[0])); break;
        case TweenKind::Value:
            if (x.setter) x.setter(v[0]);
            break;
        case TweenKind::Sequence: break;
    }
}

}  // namespace engine::detail
