/*
 * Turns each timed move into one drag step, with a running clock that converts absolute start
 * times into waits.
 */
#include "tools/level_tools/route_replay.h"

#include <algorithm>

std::vector<HintStep> RouteSteps(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules,
                                 const TimedResult& route) {
    std::vector<HintStep> steps;
    float now = 0;  // seconds into the replay when the previous drag has ended
    for (const TimedMove& m : route.moves) {
        const float release = m.start + kReleaseAfter;
        HintStep step;
        step.points.push_back(NodeAt(problem, elements, m.move.from, m.start));
        // Sweep points depend on where the other hand's node is at release.
        const engine::Vec2 anchor = NodeAt(problem, elements, m.move.other, release);
        for (int k : m.collects) step.points.push_back(SweepPoint(elements.items[size_t(k)], anchor, rules.armLimit));
        step.points.push_back(NodeAt(problem, elements, m.move.to, release));
        // If the previous drag ended at 2.0, a start at 2.5 waits 0.5; after an overrun the wait
        // is 0.
        step.wait = std::max(0.0f, m.start - now);
        now += step.wait + HintStepSeconds(step);
        steps.push_back(std::move(step));
    }
    return steps;
}
