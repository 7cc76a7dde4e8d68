// A solved timed route as a finger would play it: one drag step a move, through the point where the
// hand sweeps to each item it takes, with the route's waits, in the hint replay's terms (HintMoves
// turns them into a script for the game).
#pragma once

#include <vector>

#include "tools/level_tools/hint_replay.h"
#include "tools/level_tools/route_elements.h"

/// The drags of `route`: each from the moving hand's node where it is when the move starts, through
/// the sweep points, to the target node where it is when the hand lets go; each step waits so that
/// its drag starts when the route's move does. Precondition: `route` was found for this problem.
std::vector<HintStep> RouteSteps(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules,
                                 const TimedResult& route);
