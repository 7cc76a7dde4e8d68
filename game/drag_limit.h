// The arm limit applied to the dragged hand's target.
#pragma once

#include "engine/core/math.h"

/// `target` moved onto the circle of radius `limit` around `anchor`, on the line from the anchor toward
/// the target, when it lies farther than `limit`; unchanged at exactly `limit` or nearer. World units.
inline engine::Vec2 ClampToArmLimit(engine::Vec2 target, engine::Vec2 anchor, float limit) {
    const engine::Vec2 d = target - anchor;
    if (d.Length() > limit) return anchor + d.Normalized() * limit;
    return target;
}
