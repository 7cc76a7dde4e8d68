// Sequences (internal): building a timeline of tweens, intervals and callbacks, and playing it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/tween_pool.h"

namespace engine::detail {

enum class Placement : uint8_t {
    End,       ///< at the end of the timeline
    WithLast,  ///< where the last added item was placed
    At,        ///< at a given time
};

/// Adds tween `child` to sequence `seq`. Logs a warning and does nothing when the sequence has
/// started, or the tween is a sequence, already in one or already running by itself.
void AddTween(TweenPool& pool, uint32_t seq, uint32_t child, Placement where, double at);
void AddInterval(TweenPool& pool, uint32_t seq, double seconds);
/// `where` is End or At.
void AddCallback(TweenPool& pool, uint32_t seq, Placement where, double at, std::function<void()> fn);

/// Plays a sequence's timeline from time `t0` to `t1` (after its delay) over `loops` loops.
/// `includeStart`: items placed at `t0` itself have not been played yet. False once it was freed.
bool WalkSequence(TweenPool& pool, uint32_t seq, double t0, double t1, int64_t loops, bool includeStart);

}  // namespace engine::detail
