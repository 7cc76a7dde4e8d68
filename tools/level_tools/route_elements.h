// The route through a level that also has collectibles, grab nodes on moving platforms or moving
// traps: every item must be collected on the way, a move lands only where its node is when the hand
// lets go, and neither a move nor a wait meets a trap where it is meanwhile. Time runs in steps; a
// move takes a fixed time, like a finger's drag and release.
#pragma once

#include <string>
#include <vector>

#include "tools/level_tools/route_clock.h"
#include "tools/level_tools/route_solver.h"

class Level;

/// One collectible piece (a normal item or one piece of a group).
struct RouteItem {
    std::string name;
    engine::Vec2 position;  ///< the middle of its float
    float reach = 0.4f;     ///< how close the dragged hand must come
};

/// A node carried by a platform: its place is the platform's place plus `offset`.
struct RouteMotion {
    bool moves = false;
    engine::Vec2 pos0, pos1, offset;
    float speed = 1;
    bool noRepeat = false;
};

struct RouteElements {
    std::vector<RouteItem> items;
    /// One entry per node of the problem; `moves` false for a fixed node.
    std::vector<RouteMotion> motion;
    bool AnyMotion() const;
};

struct TimedMove {
    RouteMove move;
    float start = 0;     ///< seconds after the level loaded
    float duration = kMoveTime;  ///< seconds until the next move may start
    float wait = 0;              ///< seconds waited before the drag, since the move before ended
    std::vector<int> collects;  ///< items taken on the way, indices into RouteElements::items
};

/// Clearance the timed search keeps from moving traps, world units, widest first: the body swings
/// when a hand is dragged fast, so a route that passes a blade closely is taken only when no route
/// passes it widely.
inline constexpr float kBladeMargins[] = {0.45f, 0.3f, 0.0f};

struct TimedResult {
    bool found = false;
    std::vector<TimedMove> moves;
    /// The clearance from moving traps the route keeps (one of kBladeMargins).
    float bladeMargin = 0;
    /// The state space was too large to search.
    bool tooLarge = false;
};

/// The collectible pieces and the platforms' motion of a loaded level, for `problem`'s nodes.
RouteElements ElementsFromLevel(const Level& level, const RouteProblem& problem);

/// Where the finger drags the hand to take `item` while the other hand holds `anchor`: onto the item,
/// or as near as the arm limit lets it.
engine::Vec2 SweepPoint(const RouteItem& item, engine::Vec2 anchor, float armLimit);

/// Whether the level needs the timed search: it has items, moving grab nodes or moving traps.
bool NeedsTimedSearch(const RouteProblem& problem, const RouteElements& elements);

/// Where node `i` is at `seconds` after the level loaded.
engine::Vec2 NodeAt(const RouteProblem& problem, const RouteElements& elements, int i, float seconds);

/// Search over (left node, right node, items collected, clock tick): the fewest moves, and of those
/// the earliest end, that collect every item and end with both hands on finish nodes, waiting where a
/// node must come round or a trap must pass. A held pair that a platform carries past the let-go
/// distance ends that branch, and so does a move, a wait or the hang on the finish nodes before the
/// drop that meets a trap (problem.hazards) where the trap is meanwhile. An item is taken by a sweep
/// of the dragged hand to it on the way, which must miss the traps too.
TimedResult SolveElementRoute(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules);
