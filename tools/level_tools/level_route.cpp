/*
 * Turns a loaded level into a route problem and hands it to the timed or the plain solver,
 * returning a default result before any solving when a starting node is missing or both are the
 * same.
 */
#include "tools/level_tools/level_route.h"

#include "tools/level_tools/preview_elements.h"
#include "tools/level_tools/route_elements.h"
#include "tools/level_tools/route_problem.h"

RouteResult ShortestRouteOf(const GameController& controller, const Level& level) {
    const RouteProblem problem = ProblemFromLevel(level);
    if (problem.leftStart < 0 || problem.rightStart < 0 || problem.leftStart == problem.rightStart) return {};
    const RouteRules rules = RulesFor(controller, level);
    const RouteElements elements = ElementsFromLevel(level, problem);
    return NeedsTimedSearch(problem, elements) ? AsRoute(SolveElementRoute(problem, elements, rules)) : SolveRoute(problem, rules);
}
