// `alike`: every pair of levels compared; each level's nearest other is reported, and a pair that is
// a near-copy fails the run.
#include <cstdio>

#include "tools/level_tools/level_commands.h"
#include "tools/level_tools/level_files.h"
#include "tools/level_tools/level_likeness.h"
#include "tools/level_tools/tool_session.h"

namespace {

// For display only: the verdict uses the unrounded total, so 0.796 prints as 0.80 and is still no
// near-copy.
std::string Figure(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

int RunAlike(std::span<const int> levels, std::ostream& out) {
    // The inner block ends the session once the summaries are taken; the comparisons need nothing
    // else from it.
    std::vector<LevelSummary> all;
    {
        ToolSession session;
        for (int number : levels) all.push_back(SummarizeLevel(session, number));
    }
    int status = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!all[i].loads) continue;
        // `nearest == i` stands for "none found yet", so the first level that loads is taken even
        // at a total of 0. After that only a strictly higher total replaces it, and a tie keeps
        // the earlier level.
        size_t nearest = i;
        Likeness best;
        for (size_t j = 0; j < all.size(); ++j) {
            if (j == i || !all[j].loads) continue;
            const Likeness l = CompareLevels(all[i], all[j]);
            if (nearest == i || l.total() > best.total()) nearest = j, best = l;
        }
        // Reached when no other level in the list loads, so there is nothing to report.
        if (nearest == i) continue;
        const bool copy = best.total() >= kNearCopy;
        out << LevelFileLabel(all[i].number) << ": nearest is level " << all[nearest].number << ", "
            << Figure(best.total()) << " alike (nodes " << Figure(best.nodes) << ", elements " << Figure(best.elements)
            << ", route " << Figure(best.route) << ")";
        if (copy) {
            out << "  near-copy: at or over " << Figure(kNearCopy) << "; move its nodes, change its elements or its route";
            status = 1;
        }
        out << '\n';
    }
    return status;
}
