// A loaded level and the game controller's tuning, read into the route solver's terms.
#pragma once

#include "tools/level_tools/route_solver.h"

class GameController;
class Level;

/// The level's grab nodes in `listNodes` order (a node listed twice counts once, at its first place)
/// with their world positions and types, and the nodes the two hands start on. Precondition: the level
/// passed the loader's checks (a character whose hands start on listed nodes).
RouteProblem ProblemFromLevel(const Level& level);

/// The arm limit, focus distance and focus slack of `controller` as a freshly loaded level sees them
/// (no revive), and the let-go thresholds of the level's character.
RouteRules RulesFor(const GameController& controller, const Level& level);
