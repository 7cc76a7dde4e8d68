// The level's traps as the route solver sees them: capsules (a segment and a radius) where a trap's
// trigger reaches, sampled over a cycle for a moving blade, and the test of one move of the character
// against them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

class Level;

/// One trap. A still trap has one sample; a blade has one per 1/60 s of its cycle, in time order.
struct RouteHazard {
    std::string name;
    std::vector<engine::Vec2> samples;  ///< the capsule's centre
    engine::Vec2 halfAxis{};            ///< from the centre to one end of the capsule's segment
    float radius = 0;
    /// The samples happen once, from the level's start, and the last one stays (a rock that falls
    /// and comes to rest); otherwise they repeat.
    bool once = false;
};

/// A move's shape: the dragged hand's path and the hanging body before and after it.
struct MoveShape {
    engine::Vec2 handFrom, handTo;
    engine::Vec2 heldBefore[2], heldAfter[2];  ///< the two held nodes
};

enum class Clearance { Clear, Timed, Blocked };

/// Clear when the move never meets the hazard; Timed when a moving hazard leaves it a window of at
/// least a second of its cycle, or when a falling one meets it only before it comes to rest;
/// Blocked otherwise.
Clearance ClearanceOf(const RouteHazard& hazard, const MoveShape& move);

/// Every listed trap of `level` that is armed and shown, with its blade's path when it moves and a
/// falling rock's drop straight down onto the highest solid box under it.
std::vector<RouteHazard> HazardsFromLevel(const Level& level);
