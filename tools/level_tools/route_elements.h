// The route through a level that also has collectibles and grab nodes on moving platforms: every
// item must be collected on the way, and a move lands only where its node is when the hand lets go.
// Time runs in steps; a move takes a fixed time, like a finger's drag and release.
#pragma once

#include <string>
#include <vector>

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

/// The timing of a move: the drag starts at `start` seconds after the level loaded, the hand lets
/// go `kReleaseAfter` later and the next move can start `kMoveTime` after the start.
inline constexpr float kTimeStep = 0.25f;
inline constexpr float kReleaseAfter = 0.6f;
inline constexpr float kMoveTime = 1.0f;
/// The search gives up on routes longer than this, seconds.
inline constexpr float kLongestRoute = 60.0f;

struct TimedMove {
    RouteMove move;
    float start = 0;  ///< seconds after the level loaded
    std::vector<int> collects;  ///< items taken on the way, indices into RouteElements::items
};

struct TimedResult {
    bool found = false;
    std::vector<TimedMove> moves;
    /// The state space was too large to search.
    bool tooLarge = false;
};

/// The collectible pieces and the platforms' motion of a loaded level, for `problem`'s nodes.
RouteElements ElementsFromLevel(const Level& level, const RouteProblem& problem);

/// Where node `i` is at `seconds` after the level loaded.
engine::Vec2 NodeAt(const RouteProblem& problem, const RouteElements& elements, int i, float seconds);

/// Breadth-first over (left node, right node, items collected, time): the fewest moves that collect
/// every item and end with both hands on finish nodes, waiting where a node must come round. A held
/// pair that a platform carries past the let-go distance ends that branch, and so does a move that
/// meets a trap (problem.hazards) at every moment.
TimedResult SolveElementRoute(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules);
