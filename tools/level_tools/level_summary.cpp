/*
 * Loads a level through the tool session and boils it down to plain values that stay usable after
 * the level is unloaded. Element names come from the level dumps, node positions from the route
 * problem, and the moves from the shared route solver, with node indices replaced by positions.
 * The sorted element list is what the text form later counts.
 */
#include "tools/level_tools/level_summary.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/level.h"
#include "game/level_dump.h"
#include "game/level_dump_elements.h"
#include "game/scenery_sprite.h"
#include "tools/level_tools/level_route.h"
#include "tools/level_tools/route_problem.h"
#include "tools/level_tools/tool_session.h"

namespace {

constexpr std::string_view kBackdropPrefix = "Backdrop/";

std::string WorldOf(const Level& level) {
    std::vector<SceneryArt*> arts;
    level.object().GetComponentsInChildren<SceneryArt>(arts, true);
    for (const SceneryArt* art : arts) {
        // The first art with the prefix decides, and only the part after the slash is returned.
        if (art->art.starts_with(kBackdropPrefix)) return art->art.substr(kBackdropPrefix.size());
    }
    return "none";
}

void AddKinds(std::vector<std::string>& out, const char* what, const nlohmann::json& list) {
    for (const nlohmann::json& entry : list) {
        // An entry without a text "kind" is still listed, under the bare word in `what`, so it
        // counts as an element.
        const auto kind = entry.find("kind");
        out.push_back(kind != entry.end() && kind->is_string() ? std::string(what) + " " + kind->get<std::string>()
                                                                 : std::string(what));
    }
}

}  // namespace

LevelSummary SummarizeLevel(ToolSession& session, int number) {
    LevelSummary s;
    s.number = number;
    std::vector<std::string> errors;
    Level* level = session.LoadCopy(number, errors);
    if (!level) return s;
    s.loads = true;
    s.title = level->GetTitle();
    s.world = WorldOf(*level);
    AddKinds(s.elements, "trap", DumpTraps(*level));
    AddKinds(s.elements, "item", DumpItems(*level));
    AddKinds(s.elements, "feature", DumpFeatures(*level));
    AddKinds(s.elements, "platform", DumpPlatforms(*level));
    // ElementsText counts only neighbours that are equal, so the sort is what brings repeated
    // kinds together.
    std::sort(s.elements.begin(), s.elements.end());
    const RouteProblem problem = ProblemFromLevel(*level);
    for (const RouteNode& node : problem.nodes) s.nodes.push_back(node.position);
    // The solver builds its own problem from the same level, so the node indices in its moves fit
    // the `problem` made above.
    const RouteResult route = ShortestRouteOf(session.controller(), *level);
    // `route` stays unset without a route, which differs from a route that was found with no
    // moves.
    if (route.found) {
        std::vector<RouteStep> steps;
        for (const RouteMove& m : route.moves) {
            steps.push_back({m.hand == RouteHand::Left, problem.nodes[size_t(m.from)].position,
                             problem.nodes[size_t(m.to)].position});
        }
        s.route = std::move(steps);
    }
    session.Unload(level);
    return s;
}

// Counts runs of equal names: "item A", "trap B", "trap B" becomes "item A, trap B ×2". `j` stops
// at the first different name and the next run starts there.
std::string ElementsText(const std::vector<std::string>& elements) {
    std::string text;
    for (size_t i = 0; i < elements.size();) {
        size_t j = i;
        while (j < elements.size() && elements[j] == elements[i]) ++j;
        if (!text.empty()) text += ", ";
        text += elements[i];
        if (j - i > 1) text += " ×" + std::to_string(j - i);
        i = j;
    }
    return text.empty() ? "none" : text;
}
