/*
 * Advances one tween or sequence and fires its callbacks. StepEntry adds the frame's delta and
 * CompleteEntry jumps to the end; both call StartEntry if needed and then Goto, which writes the
 * value or walks the sequence, fires the update, loop and completion callbacks in that order and
 * releases the slot when done. A callback may free the slot or make the state vector grow, so code
 * that follows one checks the serial and fetches the state again.
 */
#include "engine/tween/tween_step.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/tween/tween_sequence.h"

namespace engine::detail {
namespace {

// Degrees in [-180, 180).
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    // fmod keeps the sign of its input: -270 gives -90 above, 270 here, and the result is 90.
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

// Plays slot `i` from time t0 to t1 (after its delay); `forceEnd` ends it there whatever t1 says.
void Goto(TweenPool& pool, uint32_t i, double t0, double t1, bool forceEnd, bool includeStart) {
    TweenState& s = pool.state(i);
    const uint32_t serial = s.serial;
    const double d = s.duration;
    const int64_t loopsBefore = s.loopsDone;
    int64_t loops = s.loops;
    LoopPoint at;
    bool done;
    if (d <= kTimeEpsilon) {
        // Nothing to spread over time: it ends at its first step, whatever its loops.
        loops = 1;
        t1 = d;
        at = {0, d};
        done = true;
    } else {
        // Completing an endless tween ends it with its current loop: with 3 loops done, the total
        // becomes 4.
        if (loops < 0 && forceEnd) loops = loopsBefore + 1;
        done = forceEnd || (loops > 0 && t1 + kTimeEpsilon >= d * static_cast<double>(loops));
        if (done) t1 = d * static_cast<double>(loops);
        at = LocateLoop(s, t1, loops);
    }
    const int64_t loopsAfter = done ? loops : at.loop;
    s.loopsDone = loopsAfter;
    const bool sequence = s.kind == TweenKind::Sequence;

    if (sequence) {
        if (!WalkSequence(pool, i, t0, t1, loops, includeStart)) return;
    } else if (!ApplyTween(pool, i, at)) {
        pool.Release(i);  // the target is gone: stop silently
        return;
    }
    if (!Fire(pool, i, serial, Callback::Update)) return;
    // One long step can finish several loops: a first step of 0.25 s over a 0.1 s loop fires this
    // twice.
    for (int64_t k = loopsBefore; k < loopsAfter; ++k) {
        if (!Fire(pool, i, serial, Callback::StepComplete)) return;
    }
    if (!done) return;
    // Lets CompleteEntry recognise a kill from within the callback and just release, rather than
    // complete a second time.
    pool.state(i).completing = true;
    if (!Fire(pool, i, serial, Callback::Complete)) return;
    pool.Release(i);
}

}  // namespace

bool StartEntry(TweenPool& pool, uint32_t i) {
    TweenState& s = pool.state(i);
    if (s.kind != TweenKind::Sequence) {
        if (s.target.generation != 0 && !HandleRegistry::Resolve(s.target)) return false;
        const uint32_t serial = s.serial;
        float from[4]{};
        ReadValue(s, pool.extras(i), from);  // a value tween's getter may do anything
        if (!pool.IsAlive(i, serial)) return false;
        TweenState& t = pool.state(i);
        std::copy(std::begin(from), std::end(from), std::begin(t.from));
        // From 350 to 10 the wrapped difference is 20, so the end becomes 370 and the tween turns
        // the short way.
        if (t.shortest) t.to[0] = t.from[0] + WrapDegrees(t.to[0] - t.from[0]);
    }
    TweenState& t = pool.state(i);
    t.invDuration = t.duration > kTimeEpsilon ? 1 / t.duration : 0;
    t.loopsDone = 0;
    t.started = true;
    return true;
}

void StepEntry(TweenPool& pool, uint32_t i, double dt) {
    TweenState& s = pool.state(i);
    double t0 = s.elapsed - s.delay;
    s.elapsed += dt;
    bool includeStart = false;
    if (!s.started) {
        if (s.elapsed + kTimeEpsilon < s.delay) return;
        if (!StartEntry(pool, i)) {
            pool.Release(i);
            return;
        }
        t0 = 0;
        includeStart = true;
    }
    const TweenState& now = pool.state(i);
    // Time left over after the delay is played at once: delay 0.5 and elapsed 0.6 play 0 to 0.1.
    Goto(pool, i, t0, std::max(0.0, now.elapsed - now.delay), false, includeStart);
}

void CompleteEntry(TweenPool& pool, uint32_t i) {
    TweenState& s = pool.state(i);
    if (s.completing) {  // killed from its own completion callback
        pool.Release(i);
        return;
    }
    double t0 = std::max(0.0, s.elapsed - s.delay);
    bool includeStart = false;
    if (!s.started) {
        if (!StartEntry(pool, i)) {
            pool.Release(i);
            return;
        }
        t0 = 0;
        includeStart = true;
    }
    // Passing t0 twice is enough, since forceEnd makes Goto work out the end time itself.
    Goto(pool, i, t0, t0, true, includeStart);
}

bool ApplyTween(TweenPool& pool, uint32_t i, LoopPoint at) {
    const TweenState& s = pool.state(i);
    if (s.target.generation != 0 && !HandleRegistry::Resolve(s.target)) return false;
    float value[4];
    EvaluateValue(s, at, value);
    WriteValue(s, pool.extras(i), value);
    return true;
}

// False means the tween is gone, before the callback or because of it, and the caller must stop
// working on it.
bool Fire(TweenPool& pool, uint32_t i, uint32_t serial, Callback which) {
    // Indexed by Callback, so the order here must follow that enum.
    static constexpr uint8_t kBits[] = {kHasOnUpdate, kHasOnStepComplete, kHasOnComplete};
    if (!pool.IsAlive(i, serial)) return false;
    if ((pool.state(i).callbacks & kBits[static_cast<int>(which)]) == 0) return true;
    // The deque keeps this std::function in place even if the callback creates tweens.
    TweenExtras& x = pool.extras(i);
    const std::function<void()>& fn = which == Callback::Update         ? x.onUpdate
                                      : which == Callback::StepComplete ? x.onStepComplete
                                                                        : x.onComplete;
    fn();
    return pool.IsAlive(i, serial);
}

}  // namespace engine::detail
