// The range of values the physics layer hands to Box2D. Values past it are refused when a template
// loads, so Box2D never sees them: it asserts on some and loses all precision on others.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// World units: no shape of a loaded template may reach further from the origin than this.
inline constexpr float kMaxPhysicsCoordinate = 1e5f;
/// Any other number a physics component holds (masses, speeds, forces, frequencies), by magnitude.
inline constexpr float kMaxPhysicsValue = 1e6f;

namespace physics_detail {

/// Reports every number field of `c` (vectors by element, lists by entry) beyond kMaxPhysicsValue.
void CheckFieldRange(Component& c, std::vector<DataProblem>& out);

/// Reports, under `field`, a shape reaching `localExtent` from its object's origin (in the object's own
/// units) that reaches past kMaxPhysicsCoordinate in the world after the object's scale and position.
void CheckWorldExtent(const Component& c, float localExtent, const char* field, std::vector<DataProblem>& out);

/// The longest of `points` from the origin; 0 for none.
inline float MaxPointLength(const std::vector<Vec2>& points) {
    float longest = 0;
    for (const Vec2& p : points) longest = std::max(longest, p.Length());
    return longest;
}

}  // namespace physics_detail
}  // namespace engine
