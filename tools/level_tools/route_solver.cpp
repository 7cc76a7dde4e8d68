#include "tools/level_tools/route_solver.h"

#include <algorithm>
#include <deque>

#include "game/drag_limit.h"
#include "game/focus_rule.h"

namespace {

/// Hand positions tried across the lens of a node the nearest-point test did not win, per axis.
constexpr int kLensSamples = 25;

/// Whether some hand position within L of `anchor` makes the focus rule choose node `target`. The
/// point of the arm's disc nearest the node is tried first; when a nearer rival wins there, a grid
/// over the part of the disc within focus distance of the node is searched.
bool CanFocus(std::span<const FocusCandidate> nodes, int target, engine::Vec2 anchor, float armLimit,
              const FocusLimits& limits) {
    const engine::Vec2 at = nodes[target].position;
    if (ChooseFocusNode(nodes, ClampToArmLimit(at, anchor, armLimit), anchor, limits) == target) return true;
    const float step = 2 * limits.focusDistance / static_cast<float>(kLensSamples - 1);
    for (int iy = 0; iy < kLensSamples; ++iy) {
        for (int ix = 0; ix < kLensSamples; ++ix) {
            const engine::Vec2 hand = at + engine::Vec2{ix * step - limits.focusDistance, iy * step - limits.focusDistance};
            if (engine::Vec2::Distance(hand, at) > limits.focusDistance) continue;
            if (engine::Vec2::Distance(hand, anchor) > armLimit) continue;
            if (ChooseFocusNode(nodes, hand, anchor, limits) == target) return true;
        }
    }
    return false;
}

/// Every node the focus rule can offer while the other hand holds `anchor`, in ascending order.
/// Only the anchor is held: the moving hand's own node is free again, so the answer depends on the
/// anchor alone and one list serves every state that holds it. Nodes beyond the other hand's reach
/// can never be chosen, so the focus rule only weighs the rest.
std::vector<int> TargetsAround(const RouteProblem& problem, const RouteRules& rules, int anchorIndex) {
    const FocusLimits limits{rules.focusDistance, rules.armLimit + rules.deltaFocusLimit};
    const engine::Vec2 anchor = problem.nodes[anchorIndex].position;
    std::vector<FocusCandidate> near;
    std::vector<int> indexOf;
    for (int i = 0; i < static_cast<int>(problem.nodes.size()); ++i) {
        if (i == anchorIndex || engine::Vec2::Distance(anchor, problem.nodes[i].position) > limits.otherReach) continue;
        near.push_back({problem.nodes[i].position, false});
        indexOf.push_back(i);
    }
    std::vector<int> targets;
    for (int k = 0; k < static_cast<int>(near.size()); ++k) {
        if (CanFocus(near, k, anchor, rules.armLimit, limits)) targets.push_back(indexOf[k]);
    }
    return targets;
}

struct State {
    int left, right;
};

/// Where a state was first reached from, for walking the route back.
struct Visit {
    bool seen = false;
    int previous = -1;
    RouteMove move;
};

bool SameMove(const RouteMove& a, const RouteMove& b) {
    return a.hand == b.hand && a.from == b.from && a.to == b.to && a.other == b.other;
}

/// False when the move meets a trap. This search has no clock, so a moving trap counts wherever it
/// goes; levels whose traps move are for the timed search.
bool PassesTraps(const RouteProblem& problem, const TrapField& traps, State before, State after, const RouteMove& move) {
    if (problem.hazards.empty()) return true;
    const auto at = [&](int i) { return problem.nodes[i].position; };
    const MoveShape shape{at(move.from), at(move.to), {at(before.left), at(before.right)}, {at(after.left), at(after.right)}};
    long last = 0;
    for (const RouteHazard& h : problem.hazards) last = std::max(last, static_cast<long>(h.samples.size()) - 1);
    return traps.FirstMet(shape, 0, last) < 0;
}

}  // namespace

const char* HandName(RouteHand hand) { return hand == RouteHand::Left ? "left" : "right"; }

float LetGoDistance(const RouteRules& rules) {
    return rules.armLimit * (rules.thresholds.limit2 + rules.thresholds.deltaLimitDrop);
}

std::vector<int> DropTargets(const RouteProblem& problem, const RouteRules& rules, int other, int own) {
    std::vector<int> targets = TargetsAround(problem, rules, other);
    std::erase(targets, own);
    return targets;
}

RouteResult SolveRoute(const RouteProblem& problem, const RouteRules& rules) {
    RouteResult result;
    const int count = static_cast<int>(problem.nodes.size());
    const auto position = [&](int i) { return problem.nodes[i].position; };
    const auto finish = [&](int i) { return problem.nodes[i].finish; };
    result.startApart = engine::Vec2::Distance(position(problem.leftStart), position(problem.rightStart));
    if (IsArmOverLimit(result.startApart, rules.armLimit, rules.thresholds)) {
        result.startOverstretched = true;
        return result;
    }

    std::vector<Visit> visits(static_cast<size_t>(count) * count);
    std::vector<std::vector<int>> targetsAround(count);
    std::vector<bool> known(count, false);
    const auto targetsFrom = [&](int anchor) -> const std::vector<int>& {
        if (!known[anchor]) {
            targetsAround[anchor] = TargetsAround(problem, rules, anchor);
            known[anchor] = true;
        }
        return targetsAround[anchor];
    };
    const auto key = [count](State s) { return s.left * count + s.right; };
    const TrapField traps(problem.hazards);
    std::deque<State> queue{{problem.leftStart, problem.rightStart}};
    visits[key(queue.front())].seen = true;
    int goal = -1;
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        if (finish(s.left) && finish(s.right)) {
            // Both hands on finish nodes: the character lets go here, so nothing follows this state.
            if (goal < 0) goal = key(s);
            continue;
        }
        for (RouteHand hand : {RouteHand::Left, RouteHand::Right}) {
            const int own = hand == RouteHand::Left ? s.left : s.right;
            const int other = hand == RouteHand::Left ? s.right : s.left;
            for (int to : targetsFrom(other)) {
                if (to == own) continue;
                RouteMove move{hand, own, to, other, engine::Vec2::Distance(position(to), position(other))};
                move.grade = GradeArms(move.handsApart, rules.armLimit, rules.thresholds);
                if (IsArmOverLimit(move.handsApart, rules.armLimit, rules.thresholds)) {
                    const auto same = [&](const RouteMove& m) { return SameMove(m, move); };
                    if (std::none_of(result.overstretches.begin(), result.overstretches.end(), same)) {
                        result.overstretches.push_back(move);
                    }
                    continue;
                }
                const State next = hand == RouteHand::Left ? State{to, s.right} : State{s.left, to};
                Visit& v = visits[key(next)];
                if (v.seen || !PassesTraps(problem, traps, s, next, move)) continue;
                v = {true, key(s), move};
                queue.push_back(next);
            }
        }
    }
    if (goal < 0) return result;
    result.found = true;
    for (int at = goal; visits[at].previous >= 0; at = visits[at].previous) result.moves.push_back(visits[at].move);
    std::reverse(result.moves.begin(), result.moves.end());
    return result;
}
