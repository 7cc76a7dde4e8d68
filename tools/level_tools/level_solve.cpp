// `solve`: the shortest route of each level, with the moves that strain or overstretch the arms.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "tools/level_tools/level_commands.h"
#include "tools/level_tools/level_files.h"
#include "tools/level_tools/route_elements.h"
#include "tools/level_tools/route_problem.h"
#include "tools/level_tools/route_replay.h"
#include "tools/level_tools/tool_session.h"

namespace {

std::string Units(float value) {
    char text[32];
    // The size limit makes snprintf cut a very long number instead of writing past the buffer.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string Describe(const RouteProblem& problem, const RouteMove& move) {
    return std::string(HandName(move.hand)) + " " + problem.nodes[move.from].name + " -> " + problem.nodes[move.to].name;
}

void PrintRoute(const RouteProblem& problem, const RouteRules& rules, const RouteResult& result, std::ostream& out) {
    // Used for the message only. Whether a move gets the warning is decided by the grade the
    // solver gave it.
    const float warnAt = rules.armLimit * rules.thresholds.limit2;
    for (size_t i = 0; i < result.moves.size(); ++i) {
        const RouteMove& move = result.moves[i];
        out << "  " << i + 1 << ". " << Describe(problem, move) << "  (hands " << Units(move.handsApart) << " apart)";
        if (move.grade == ArmState::WARNING_2) out << "  warning: at or past " << Units(warnAt) << ", the arms strain";
        out << '\n';
    }
}

void PrintOverstretches(const RouteProblem& problem, const RouteRules& rules, const RouteResult& result,
                        std::ostream& out) {
    // Each entry is a move the result lists apart from its route, so `other` is needed to say
    // which node the second hand was holding.
    for (const RouteMove& move : result.overstretches) {
        out << "  overstretch: " << Describe(problem, move) << " while the other hand holds "
            << problem.nodes[move.other].name << ": hands " << Units(move.handsApart) << " apart, past "
            << Units(LetGoDistance(rules)) << " (the character lets go)\n";
    }
}

std::string Header(const RouteRules& rules) {
    return "(arm limit " + Units(rules.armLimit) + ", focus distance " + Units(rules.focusDistance) + ", focus slack " +
           Units(rules.deltaFocusLimit) + ")";
}

/// A level with items, moving grab nodes or moving traps: the route that collects everything, with its
/// timing and its waits, as a hint would play it.
bool SolveWithElements(const std::string& label, const RouteProblem& problem, const RouteElements& elements,
                       const RouteRules& rules, std::ostream& out, TimedResult* kept = nullptr) {
    const TimedResult result = SolveElementRoute(problem, elements, rules);
    // Copied before the checks below, so the caller's result is filled in even when this returns
    // false.
    if (kept) *kept = result;
    // Tested before `found`, so that a search too big to run is not reported as a level without a
    // route.
    if (result.tooLarge) {
        out << label << ": no route: too many items and moving nodes to search\n";
        return false;
    }
    if (!result.found) {
        out << label << ": no route that collects every item\n";
        return false;
    }
    // Start times are printed only when the problem's clock runs; without it the moves are listed
    // by number alone.
    const bool timed = ClockFor(problem, elements).Runs();
    // The space after the word is part of the text, since either the item count or the header
    // follows directly: "route in 3 moves taking 2 items (arm limit ...".
    out << label << ": route in " << result.moves.size() << (result.moves.size() == 1 ? " move " : " moves ");
    if (!elements.items.empty()) out << "taking " << elements.items.size() << (elements.items.size() == 1 ? " item " : " items ");
    out << Header(rules);
    // The clearance is mentioned only if at least one hazard moves; for fixed hazards alone the
    // line ends after the header.
    if (std::any_of(problem.hazards.begin(), problem.hazards.end(), [](const RouteHazard& h) { return Moves(h); })) {
        out << ", moving traps passed " << Units(result.bladeMargin) << " clear";
    }
    out << '\n';
    const float warnAt = rules.armLimit * rules.thresholds.limit2;
    for (size_t i = 0; i < result.moves.size(); ++i) {
        const TimedMove& m = result.moves[i];
        if (m.wait > 0) {
            out << "     wait " << Units(m.wait) << " s";
            // `waitFor` is an index into the problem's hazards, and a negative value means that
            // the wait is not tied to one. The check must come before the cast to size_t, which
            // would turn -1 into a huge index.
            if (m.move.waitFor >= 0) out << " for " << problem.hazards[size_t(m.move.waitFor)].name << " to pass";
            out << '\n';
        }
        out << "  " << i + 1 << ". " << Describe(problem, m.move);
        if (timed) out << " at " << Units(m.start) << " s";
        out << "  (hands " << Units(m.move.handsApart) << " apart)";
        // The first item taken on a move is led in by "takes" and later ones by a comma: "takes A,
        // B". `collects` holds indices into elements.items.
        for (size_t k = 0; k < m.collects.size(); ++k) out << (k ? ", " : "  takes ") << elements.items[size_t(m.collects[k])].name;
        if (m.move.grade == ArmState::WARNING_2) out << "  warning: at or past " << Units(warnAt) << ", the arms strain";
        out << '\n';
    }
    return true;
}

/// Solves one loaded level; false when it has no route.
bool SolveLevel(const std::string& label, const RouteProblem& problem, const RouteRules& rules, std::ostream& out) {
    // RunSolve sends levels with bad starting nodes here as well, whatever their elements, so that
    // this message is printed for them.
    if (problem.leftStart < 0 || problem.rightStart < 0 || problem.leftStart == problem.rightStart) {
        out << label << ": no route: the hands need two different starting nodes from Level.listNodes\n";
        return false;
    }
    const RouteResult result = SolveRoute(problem, rules);
    // Handled apart from the plain "no route" because no move has been made yet: the starting grip
    // itself is already too wide.
    if (result.startOverstretched) {
        out << label << ": no route: the hands start " << Units(result.startApart) << " apart, past "
            << Units(LetGoDistance(rules)) << " (the character lets go at once)\n";
        return false;
    }
    if (result.found) {
        out << label << ": route in " << result.moves.size() << (result.moves.size() == 1 ? " move" : " moves")
            << " (arm limit " << Units(rules.armLimit) << ", focus distance " << Units(rules.focusDistance)
            << ", focus slack " << Units(rules.deltaFocusLimit) << ")\n";
        PrintRoute(problem, rules, result, out);
    } else {
        out << label << ": no route\n";
    }
    // Printed for both outcomes; for a level without a route, these moves can show which reach was
    // too long.
    PrintOverstretches(problem, rules, result, out);
    return result.found;
}

}  // namespace

int RunSolve(std::span<const int> levels, std::ostream& out) {
    // One session serves the whole list, so each level that loads is unloaded before the next
    // turn.
    ToolSession session;
    int status = 0;
    for (int number : levels) {
        std::vector<std::string> errors;
        Level* level = session.LoadCopy(number, errors);
        if (!level) {
            for (const std::string& line : errors) out << line << '\n';
            out << LevelFileLabel(number) << ": no route: the level does not load\n";
            status = 1;
            // There is no level to unload on this path. The status is kept at 1 while the
            // remaining levels are still solved.
            continue;
        }
        const RouteProblem problem = ProblemFromLevel(*level);
        const RouteRules rules = RulesFor(session.controller(), *level);
        const RouteElements elements = ElementsFromLevel(*level, problem);
        const bool valid = problem.leftStart >= 0 && problem.rightStart >= 0 && problem.leftStart != problem.rightStart;
        // `valid` comes first, so the timed solver never receives missing or equal starting nodes;
        // such a level falls to SolveLevel, which explains the problem.
        const bool solved = valid && NeedsTimedSearch(problem, elements)
                                ? SolveWithElements(LevelFileLabel(number), problem, elements, rules, out)
                                : SolveLevel(LevelFileLabel(number), problem, rules, out);
        if (!solved) status = 1;
        // Done only after solving and printing, and for solved and unsolved levels alike.
        session.Unload(level);
    }
    return status;
}

int RunRouteScript(int number, const std::string& file, std::ostream& out) {
    ToolSession session;
    std::vector<std::string> errors;
    Level* level = session.LoadCopy(number, errors);
    if (!level) {
        for (const std::string& line : errors) out << line << '\n';
        out << LevelFileLabel(number) << ": no route: the level does not load\n";
        return 1;
    }
    const RouteProblem problem = ProblemFromLevel(*level);
    const RouteRules rules = RulesFor(session.controller(), *level);
    const RouteElements elements = ElementsFromLevel(*level, problem);
    const bool valid = problem.leftStart >= 0 && problem.rightStart >= 0 && problem.leftStart != problem.rightStart;
    TimedResult route;
    // The timed solver is used here even for a level without items or moving parts, because the
    // script is built from a TimedResult with its waits and start times. `route` receives that
    // result through the last argument.
    const bool solved = valid && SolveWithElements(LevelFileLabel(number), problem, elements, rules, out, &route);
    // Unloaded before the early return below, so a failed solve releases the level too.
    session.Unload(level);
    if (!solved) return 1;
    std::ofstream script(file, std::ios::binary);
    script << LevelReplayScript(number, RouteSteps(problem, elements, rules, route));
    // Flushing pushes the buffered text out now, so a file that could not be opened and a write
    // that failed both show up in this one test.
    if (!script.flush()) {
        out << file << ": cannot be written\n";
        return 1;
    }
    out << "wrote " << file << ": handhold --level " << number << " --script " << file << '\n';
    return 0;
}
