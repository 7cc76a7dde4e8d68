/*
 * Scores two level summaries by node places, element names and route moves, each from 0 to 1.
 * CompareLevels fills Likeness by position, so its three calls must keep the order of the struct's
 * fields.
 */
#include "tools/level_tools/level_likeness.h"

#include <algorithm>

namespace {

bool SamePlace(engine::Vec2 a, engine::Vec2 b) { return engine::Vec2::Distance(a, b) <= kSamePlace; }

/// How many of `a` have a node of `b` at the same place.
size_t Matched(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b) {
    return static_cast<size_t>(std::count_if(a.begin(), a.end(), [&](engine::Vec2 p) {
        return std::any_of(b.begin(), b.end(), [&](engine::Vec2 q) { return SamePlace(p, q); });
    }));
}

double NodeLikeness(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b) {
    const size_t all = a.size() + b.size();
    // Counting matches from both sides makes the figure the same whichever level comes first: 4
    // nodes all matched among 5 give (4 + 4) / 9, about 0.89.
    return all == 0 ? 1.0 : static_cast<double>(Matched(a, b) + Matched(b, a)) / static_cast<double>(all);
}

/// Both lists are sorted: the size of their multiset intersection over that of their union.
double ElementLikeness(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.empty() && b.empty()) return 1.0;
    std::vector<std::string> shared;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(shared));
    // Repeats count: x, x, y against x, y, z share 2 of 3 + 3 - 2 = 4, so 0.5.
    return static_cast<double>(shared.size()) / static_cast<double>(a.size() + b.size() - shared.size());
}

double RouteLikeness(const std::optional<std::vector<RouteStep>>& a, const std::optional<std::vector<RouteStep>>& b) {
    // Two levels that both lack a route score 0 here, not 1.
    if (!a || !b) return 0;
    // Dividing by the longer route makes extra moves cost: 3 equal moves against a route of 4 give
    // 0.75.
    const size_t longer = std::max(a->size(), b->size());
    if (longer == 0) return 1.0;
    size_t same = 0;
    for (size_t i = 0; i < std::min(a->size(), b->size()); ++i) {
        const RouteStep& x = (*a)[i];
        const RouteStep& y = (*b)[i];
        if (x.left == y.left && SamePlace(x.from, y.from) && SamePlace(x.to, y.to)) ++same;
    }
    return static_cast<double>(same) / static_cast<double>(longer);
}

}  // namespace

Likeness CompareLevels(const LevelSummary& a, const LevelSummary& b) {
    return {NodeLikeness(a.nodes, b.nodes), ElementLikeness(a.elements, b.elements), RouteLikeness(a.route, b.route)};
}
