// The level's traps as the route solver sees them: capsules (a segment and a radius) where a trap's
// trigger reaches, sampled every 1/60 s for a moving one, and the test of the character's shape during
// a move or a wait against where each trap is meanwhile.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

class Level;

/// Samples of a moving trap per second of game time.
inline constexpr int kHazardSampleRate = 60;

/// One trap. A still trap has one sample; a blade has one per 1/60 s of its cycle from the level's
/// start, in time order.
struct RouteHazard {
    std::string name;
    std::vector<engine::Vec2> samples;  ///< the capsule's centre
    engine::Vec2 halfAxis{};            ///< from the centre to one end of the capsule's segment
    float radius = 0;
    /// The samples happen once, from the level's start, and the last one stays (a rock that falls
    /// and comes to rest); otherwise they repeat.
    bool once = false;
    /// Seconds of a repeating trap's cycle; 0 takes the samples' own count at 60 a second.
    float cycle = 0;
};

/// Whether the trap ever moves.
bool Moves(const RouteHazard& hazard);

/// The capsule's centre at sample `i` (i/60 s after the level loaded).
engine::Vec2 HazardAt(const RouteHazard& hazard, long i);

/// The character's shape through a move: the dragged hand's path (through `via` when `detour`, to
/// take an item on the way) and the hanging body with both hands on the held nodes before and after.
struct MoveShape {
    engine::Vec2 handFrom, handTo;
    engine::Vec2 heldBefore[2], heldAfter[2];  ///< the two held nodes
    bool detour = false;
    engine::Vec2 via{};
};

/// The character hanging still from the held nodes `a` and `b`.
MoveShape HangingShape(engine::Vec2 a, engine::Vec2 b);

/// A problem's traps with the box each one sweeps over its whole path, so a shape far from a trap is
/// passed over without looking at its samples.
class TrapField {
public:
    /// `movingMargin`: world units of clearance kept from the traps that move, beyond their reach.
    explicit TrapField(const std::vector<RouteHazard>& hazards, float movingMargin = 0);
    /// The first trap (index into the hazards) that `shape` meets at some sample from `first` to
    /// `last` inclusive, or -1.
    int FirstMet(const MoveShape& shape, long first, long last) const;
    /// Whether `shape` comes near any trap's path at all; false means it meets none at any time.
    bool Near(const MoveShape& shape) const;

private:
    struct Box {
        engine::Vec2 lo, hi;
    };
    const std::vector<RouteHazard>& hazards_;
    std::vector<Box> reach_;
    std::vector<float> radius_;  ///< each trap's radius with its margin
    /// Whether any of `count` capsules (the source file's own type) overlaps trap `trap`'s box.
    bool Reaches(size_t trap, const void* capsules, int count) const;
};

/// Every listed trap of `level` that is armed and shown, with its blade's path when it moves and a
/// falling rock's drop straight down onto the highest solid box under it.
std::vector<RouteHazard> HazardsFromLevel(const Level& level);
