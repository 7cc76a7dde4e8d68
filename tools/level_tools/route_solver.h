// The shortest hand-over-hand route through a level's grab nodes, under the game's own rules: one hand
// moves at a time, its drag target stays within the arm limit of the other hand, and it lands on the
// node the focus rule would highlight. A move that leaves the held nodes so far apart that the
// character lets go is not a move.
#pragma once

#include <string>
#include <vector>

#include "character/arm_state.h"
#include "engine/core/math.h"
#include "tools/level_tools/route_hazards.h"

/// One grab node as the solver sees it.
struct RouteNode {
    std::string name;
    engine::Vec2 position;  ///< world units
    bool finish = false;
};

/// The nodes and the two starting nodes (indices into `nodes`).
struct RouteProblem {
    std::vector<RouteNode> nodes;
    /// The traps: no move or wait of a route touches one where it is meanwhile.
    std::vector<RouteHazard> hazards;
    int leftStart = -1;
    int rightStart = -1;
};

/// The game's tuning that decides which moves exist; world units.
struct RouteRules {
    float armLimit = 3;          ///< L: the drag target never leaves this distance of the other hand
    float focusDistance = 1;     ///< dragged hand to an eligible node
    float deltaFocusLimit = 0.2f;  ///< slack over L for the other hand's distance to an eligible node
    ArmThresholds thresholds;    ///< warning and let-go fractions of L
    float finishDelay = 1.5f;    ///< seconds both hands hang on finish nodes before the drop
};

enum class RouteHand { Left, Right };

/// One hand moved from one node to another.
struct RouteMove {
    RouteHand hand = RouteHand::Left;
    int from = -1, to = -1;  ///< node indices
    int other = -1;          ///< the node the other hand holds meanwhile
    float handsApart = 0;    ///< distance between the two held nodes after the move, world units
    ArmState grade = ArmState::NORMAL;  ///< the arms' grade at that distance
    int waitFor = -1;        ///< a moving trap (index into `hazards`) the wait before this move lets pass
};

struct RouteResult {
    /// A route from the start to both hands on finish nodes exists; `moves` is a shortest one.
    bool found = false;
    std::vector<RouteMove> moves;
    /// The starting nodes are already past the let-go distance: the character drops at once.
    bool startOverstretched = false;
    float startApart = 0;
    /// Moves the focus rule offers from some reachable state that would make the character let go,
    /// each listed once, in the order the search met them.
    std::vector<RouteMove> overstretches;
};

/// Distance between the held nodes beyond which the character lets go, world units.
float LetGoDistance(const RouteRules& rules);

/// Every node a hand can be dropped onto while the other hand holds `other` and the moving hand's
/// own node `own` is free again, by the focus rule (nearest free node within `focusDistance` of some
/// hand position within L of the other hand, that also lies within L + `deltaFocusLimit` of it).
/// `own` itself is left out. Ascending indices.
std::vector<int> DropTargets(const RouteProblem& problem, const RouteRules& rules, int other, int own);

/// Breadth-first search over (left node, right node) from the starting nodes, for a level where
/// nothing moves: a moving trap counts as everywhere on its path (SolveElementRoute follows it).
/// Precondition: both starting indices are valid and differ.
RouteResult SolveRoute(const RouteProblem& problem, const RouteRules& rules);

/// "left" or "right".
const char* HandName(RouteHand hand);
