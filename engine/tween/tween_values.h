// How a tween turns time into a value (internal): where a time falls among the loops, the eased
// value there, and reading and writing the animated property of each kind.
#pragma once

#include <cstdint>

#include "engine/tween/tween_pool.h"

namespace engine::detail {

/// A time within a tween's loops: which loop and how many seconds into it.
struct LoopPoint {
    int64_t loop = 0;
    double local = 0;
};

/// Locates `t` seconds (after the delay) of a started tween or sequence with `loops` loops in all
/// (< 0: endless). A time at a boundary between two loops belongs to the later one; the end of the
/// last loop (within kTimeEpsilon) is that loop at its full duration.
LoopPoint LocateLoop(const TweenState& s, double t, int64_t loops);

/// Number of floats a kind animates (0 for a sequence).
int ValueWidth(TweenKind kind);
/// The tween's value at a point of its loops.
void EvaluateValue(const TweenState& s, LoopPoint at, float out[4]);
/// Reads and writes the animated property; the target must be alive.
void ReadValue(const TweenState& s, const TweenExtras& x, float out[4]);
void WriteValue(const TweenState& s, const TweenExtras& x, const float value[4]);

}  // namespace engine::detail
