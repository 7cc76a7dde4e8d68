// The motion of a scrolled list: the rubber band past its ends, the spring back and the fling.
#pragma once

namespace engine {

/// How far content moves when pulled `overStretch` units past an end of a view `viewSize` long:
/// about half at first, never more than the view. Keeps the sign.
float RubberDelta(float overStretch, float viewSize);

/// Moves `current` toward `target` as a critically damped spring reaching it in about `smoothTime`
/// seconds; `velocity` (units per second) carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

struct ScrollMotionDef {
    bool elastic = true;            ///< false: clamped at the ends
    float elasticity = 0.1f;        ///< seconds to spring back from past an end
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< share of the fling speed left after one second, 0..1
};

/// One frame of free motion (not dragged) of `offset` within [0, maxOffset] at `velocity`.
void StepScroll(float& offset, float& velocity, float maxOffset, float dt, const ScrollMotionDef& def);

}  // namespace engine
