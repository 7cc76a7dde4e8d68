/*
 * Computes scroll motion without state of its own: the caller keeps offset and velocity, which are
 * updated by reference. With elastic on, StepScroll springs an out-of-range offset back through
 * SmoothDamp; otherwise the velocity decays and carries the offset along. RubberDelta is
 * independent of both.
 */
#include "engine/ui/scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Pulling 100 units past a view of 100 gives (1 - 1 / 1.55) * 100, about 35.
    const float pulled = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -pulled : pulled;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

void StepScroll(float& offset, float& velocity, float maxOffset, float dt, const ScrollMotionDef& def) {
    if (dt <= 0) return;
    // The inner max covers a negative maxOffset: clamp is undefined when its upper limit is below
    // its lower one.
    const float bound = std::clamp(offset, 0.0f, std::max(0.0f, maxOffset));
    if (def.elastic && offset != bound) {
        offset = SmoothDamp(offset, bound, velocity, def.elasticity, dt);
        // Half a unit is below a pixel on any phone screen: snap rather than creep.
        if (std::fabs(offset - bound) < 0.5f) {
            offset = bound;
            velocity = 0;
        }
        return;
    }
    if (!def.inertia) {
        velocity = 0;
        return;
    }
    // The power of dt makes the decay independent of frame rate: at 0.25, two steps of 0.5 s each
    // halve the speed.
    velocity *= std::pow(std::clamp(def.decelerationRate, 0.0f, 1.0f), dt);
    if (std::fabs(velocity) < 1) velocity = 0;
    offset += velocity * dt;
    // With elastic on, a fling may pass the end here; the next call springs it back.
    if (!def.elastic) {
        const float clamped = std::clamp(offset, 0.0f, std::max(0.0f, maxOffset));
        if (clamped != offset) velocity = 0;
        offset = clamped;
    }
}

}  // namespace engine
