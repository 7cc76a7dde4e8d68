// Advancing tweens and sequences through time (internal). Every function here may run user
// callbacks: callers keep no reference into the pool across a call and re-check serials after it.
#pragma once

#include <cstdint>

#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_values.h"

namespace engine::detail {

enum class Callback : uint8_t { Update, StepComplete, Complete };

/// Starts a tween (reads its start value) or a sequence. False when the tween's target is gone.
bool StartEntry(TweenPool& pool, uint32_t i);
/// Advances a top-level tween or sequence by `dt` seconds of its clock; may complete and free it.
void StepEntry(TweenPool& pool, uint32_t i, double dt);
/// Jumps to the end (of the current loop when it loops forever), fires the callbacks on the way and
/// the completion, then frees it.
void CompleteEntry(TweenPool& pool, uint32_t i);
/// Writes a started tween's value at a point of its loops; false when its target is gone.
bool ApplyTween(TweenPool& pool, uint32_t i, LoopPoint at);
/// Calls a callback of slot `i` if it still holds `serial`; false when it no longer does afterwards.
bool Fire(TweenPool& pool, uint32_t i, uint32_t serial, Callback which);

}  // namespace engine::detail
