/*
 * Reads a loaded level and its tuning into plain data for the route solver. The node list is built
 * first, because the hands' starting nodes are stored as indices into it.
 */
#include "tools/level_tools/route_problem.h"

#include <algorithm>

#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/object.h"
#include "game/game_controller.h"
#include "game/level.h"

namespace {

int IndexOf(const std::vector<const Node*>& nodes, const Node* node) {
    const auto at = std::find(nodes.begin(), nodes.end(), node);
    return at == nodes.end() ? -1 : static_cast<int>(at - nodes.begin());
}

}  // namespace

RouteProblem ProblemFromLevel(const Level& level) {
    RouteProblem problem;
    std::vector<const Node*> seen;
    for (const engine::Handle<Node>& handle : level.listNodes) {
        const Node* node = handle.Get();
        // Skipped handles leave no gap, so an index can differ from the place in listNodes: A,
        // null, A, B gives A 0 and B 1. The list seen must grow in step with problem.nodes, as its
        // indices serve both.
        if (!node || IndexOf(seen, node) >= 0) continue;
        seen.push_back(node);
        problem.nodes.push_back({node->object().name(), node->transform().position().xy(),
                                 node->GetNodeType() == NodeType::Finish});
    }
    const PlayerController* pc = level.GetPlayerController();
    const HandController* left = pc ? pc->GetLeftHandController() : nullptr;
    const HandController* right = pc ? pc->GetRightHandController() : nullptr;
    // A missing character or hand, or a node not in the list, gives -1; SolveRoute indexes nodes
    // with these values directly, so callers must rule that out first.
    problem.leftStart = left ? IndexOf(seen, left->GetCurrentNode()) : -1;
    problem.rightStart = right ? IndexOf(seen, right->GetCurrentNode()) : -1;
    problem.hazards = HazardsFromLevel(level);
    return problem;
}

RouteRules RulesFor(const GameController& controller, const Level& level) {
    RouteRules rules;
    rules.armLimit = controller.GetLimitArmLength();  // a fresh main scene has had no revive
    rules.focusDistance = controller.GetFocusDistance();
    rules.deltaFocusLimit = controller.GetDeltaFocusLimit();
    rules.finishDelay = controller.GetDelayAtNodeFinish();
    // Without a character the thresholds keep their defaults.
    if (const PlayerController* pc = level.GetPlayerController()) rules.thresholds = pc->Thresholds();
    return rules;
}
