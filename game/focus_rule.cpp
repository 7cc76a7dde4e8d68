/*
 * Scans the nodes once, keeping the nearest that passes every test.
 */
#include "game/focus_rule.h"

int ChooseFocusNode(std::span<const FocusCandidate> nodes, engine::Vec2 hand, engine::Vec2 other,
                    const FocusLimits& limits) {
    int chosen = -1;
    float best = 99999;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const FocusCandidate& n = nodes[i];
        const float dH = engine::Vec2::Distance(hand, n.position);
        const float dO = engine::Vec2::Distance(other, n.position);
        if (dH > limits.focusDistance) continue;
        if (n.held) continue;
        if (!(dH < best)) continue;
        // `best` changes only after this test, so a near node beyond the other hand's reach cannot
        // shut out a farther eligible one.
        if (dO > limits.otherReach) continue;
        chosen = static_cast<int>(i);
        best = dH;
    }
    return chosen;
}
