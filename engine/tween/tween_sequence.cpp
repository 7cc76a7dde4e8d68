/*
 * Builds timelines and plays them. The Add functions place items by start time and stretch the
 * sequence's duration to hold them, but only before the sequence begins to advance. WalkSequence
 * cuts a span of time into loops and hands each part to WalkForward or WalkBackward, which set the
 * child tweens from the timeline position rather than from their own elapsed time. User code run
 * during a walk may free the sequence, so the walks check its serial afterwards and return false
 * to make their callers stop.
 */
#include "engine/tween/tween_sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_step.h"

namespace engine::detail {
namespace {

// A timeline time `x` counts as reached at position `p` within kTimeEpsilon.
bool Reached(double x, double p) { return x <= p + kTimeEpsilon; }
// The span leaves out p0 unless includeStart is set, so an item on the boundary of two steps plays
// once: one at 0.5 is crossed by 0.4 to 0.5, not by 0.5 to 0.6.
bool Crossed(double x, double p0, double p1, bool includeStart) {
    return Reached(x, p1) && (includeStart || !Reached(x, p0));
}
// Writes a tween of the timeline as it is at timeline position `p`; false when its target is gone.
bool ApplyAt(TweenPool& pool, const SequenceItem& item, double p) {
    double c = p - item.start;
    // Snaps to the exact end within the epsilon: start 1, length 0.5 and p 1.499995 give 0.5, not
    // 0.499995.
    c = c + kTimeEpsilon >= item.length ? item.length : std::max(c, 0.0);
    const TweenState& s = pool.state(item.tween);
    return ApplyTween(pool, item.tween, LocateLoop(s, c, s.loops));
}

bool Editable(const TweenPool& pool, uint32_t seq) {
    const TweenState& s = pool.state(seq);
    if (s.started || s.elapsed > 0) {
        Log::Warning("Tween sequence: items can only be added before it starts");
        return false;
    }
    return true;
}

void Place(TweenPool& pool, uint32_t seq, SequenceItem item) {
    auto& items = pool.extras(seq).items;
    const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                     [](double t, const SequenceItem& i) { return t < i.start; });
    TweenState& s = pool.state(seq);
    s.duration = std::max(s.duration, item.start + item.length);
    items.insert(at, std::move(item));
}

double Position(const TweenPool& pool, uint32_t seq, Placement where, double at) {
    switch (where) {
        case Placement::End: return pool.state(seq).duration;
        case Placement::WithLast: return pool.extras(seq).lastPlaced;
        case Placement::At: return std::max(at, 0.0);
    }
    return 0;
}

bool WalkForward(TweenPool& pool, uint32_t seq, double p0, double p1, bool includeStart) {
    const uint32_t serial = pool.state(seq).serial;
    // A started sequence's items never change, and the deque keeps them in place.
    const auto& items = pool.extras(seq).items;
    for (const SequenceItem& item : items) {
        const double end = item.start + item.length;
        if (item.tween == kNoSlot) {
            if (item.callback && Crossed(item.start, p0, p1, includeStart)) {
                item.callback();
                if (!pool.IsAlive(seq, serial)) return false;
            }
            continue;
        }
        // A tween that ended between p0 and p1 still gets through, so a long step cannot skip its
        // end value.
        if (!Reached(item.start, p1) || (!includeStart && Reached(end, p0))) continue;
        const uint32_t child = item.tween;
        // Started only when the timeline reaches it, so its start value includes what earlier
        // items wrote; later loops keep that first reading.
        if (!pool.state(child).started) {
            const bool started = StartEntry(pool, child);
            if (!pool.IsAlive(seq, serial)) return false;
            if (!started) continue;  // its target is gone
        }
        if (!ApplyAt(pool, item, p1)) continue;
        const uint32_t childSerial = pool.state(child).serial;
        if (!Fire(pool, child, childSerial, Callback::Update)) return false;
        // The child is not released here, since a later loop may play it again; it is freed with
        // the sequence.
        if (Crossed(end, p0, p1, includeStart) && !Fire(pool, child, childSerial, Callback::Complete)) {
            return false;
        }
    }
    return pool.IsAlive(seq, serial);
}

// Backwards (the odd loops of a yoyo): values only, no callbacks.
bool WalkBackward(TweenPool& pool, uint32_t seq, double p0, double p1) {
    const uint32_t serial = pool.state(seq).serial;
    const auto& items = pool.extras(seq).items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween == kNoSlot || !pool.state(it->tween).started) continue;
        // Here p1 is the earlier time; tweens wholly outside p1 to p0 are left as they are.
        if (it->start + it->length < p1 - kTimeEpsilon || it->start > p0 + kTimeEpsilon) continue;
        if (!ApplyAt(pool, *it, p1)) continue;
        if (!pool.IsAlive(seq, serial)) return false;
    }
    return true;
}

// A restart puts every tween back to its start, the latest first so the earliest wins on shared targets.
bool Rewind(TweenPool& pool, uint32_t seq) {
    const uint32_t serial = pool.state(seq).serial;
    const auto& items = pool.extras(seq).items;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween == kNoSlot || !pool.state(it->tween).started) continue;
        ApplyAt(pool, *it, it->start);
        if (!pool.IsAlive(seq, serial)) return false;
    }
    return true;
}

}  // namespace

void AddTween(TweenPool& pool, uint32_t seq, uint32_t child, Placement where, double at) {
    if (!Editable(pool, seq)) return;
    TweenState& c = pool.state(child);
    if (c.kind == TweenKind::Sequence || c.parent != kNoSlot || c.started || c.elapsed > 0) {
        Log::Warning("Tween sequence: only a new tween that is in no sequence can be added");
        return;
    }
    if (c.loops < 0) {
        Log::Warning("Tween sequence: a tween looping forever plays once inside a sequence");
        c.loops = 1;
    }
    c.parent = seq;
    const double place = Position(pool, seq, where, at);
    pool.extras(seq).lastPlaced = place;
    SequenceItem item;
    // The child's delay becomes part of its start: placed at 2 with delay 0.5, duration 1 and 3
    // loops, it runs from 2.5 to 5.5. lastPlaced stays 2, so a joined item lines up with the place
    // before the delay.
    item.start = place + c.delay;
    item.length = c.duration * static_cast<double>(c.loops);
    item.tween = child;

    TweenState& s = pool.state(seq);
    // Without an explicit target the sequence takes the first one found among its tweens, so it
    // can be matched by that target and stops when it is destroyed.
    if (!pool.extras(seq).explicitTarget && s.target.generation == 0 && c.target.generation != 0) {
        s.target = c.target;
        s.object = c.object;
    }
    Place(pool, seq, std::move(item));
}

void AddInterval(TweenPool& pool, uint32_t seq, double seconds) {
    if (!Editable(pool, seq)) return;
    TweenState& s = pool.state(seq);
    // An interval adds time but no item, and an item joined after it begins where the interval
    // does.
    pool.extras(seq).lastPlaced = s.duration;
    s.duration += std::max(seconds, 0.0);
}

void AddCallback(TweenPool& pool, uint32_t seq, Placement where, double at, std::function<void()> fn) {
    if (!Editable(pool, seq)) return;
    SequenceItem item;
    item.start = Position(pool, seq, where, at);
    item.callback = std::move(fn);
    pool.extras(seq).lastPlaced = item.start;
    Place(pool, seq, std::move(item));
}

bool WalkSequence(TweenPool& pool, uint32_t seq, double t0, double t1, int64_t loops, bool includeStart) {
    const TweenState& s = pool.state(seq);
    const double d = s.duration;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    const LoopPoint a = LocateLoop(s, t0, loops);
    const LoopPoint b = LocateLoop(s, t1, loops);
    // With duration 2, a step from 1.5 to 4.5 plays 1.5 to 2, then 0 to 2, then 0 to 0.5; in a
    // yoyo the middle loop runs from 2 back to 0.
    for (int64_t k = a.loop; k <= b.loop; ++k) {
        const bool first = k == a.loop;
        const double from = first ? a.local : 0;
        const double to = k == b.loop ? b.local : d;
        if (!first && !yoyo && !Rewind(pool, seq)) return false;
        const bool ok = yoyo && (k & 1) != 0 ? WalkBackward(pool, seq, d - from, d - to)
                                             : WalkForward(pool, seq, from, to, first ? includeStart : true);
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine::detail
