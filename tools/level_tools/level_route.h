// The shortest route of a loaded level, whichever solver its elements call for.
#pragma once

#include "tools/level_tools/route_solver.h"

class GameController;
class Level;

/// A level with items, moving grab nodes or moving traps goes to the timed solver (every item taken), any other to
/// the plain one. Not found when the starting nodes are not two different listed nodes.
RouteResult ShortestRouteOf(const GameController& controller, const Level& level);
