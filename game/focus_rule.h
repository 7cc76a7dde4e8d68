// The choice of the drop target among the grab nodes while a hand is dragged.
#pragma once

#include <span>

#include "engine/core/math.h"

/// One grab node as the focus rule sees it.
struct FocusCandidate {
    engine::Vec2 position;  ///< world
    bool held = false;      ///< a hand holds the node (or glides onto it)
};

struct FocusLimits {
    /// Greatest distance from the dragged hand to an eligible node, inclusive.
    float focusDistance = 1;
    /// Greatest distance from the other hand to an eligible node, inclusive: arm limit + slack.
    float otherReach = 0;
};

/// Index of the nearest free node within `focusDistance` of `hand` that lies within `otherReach` of
/// `other`, or -1. Of two nodes at the same distance the earlier one wins. Allocates nothing.
int ChooseFocusNode(std::span<const FocusCandidate> nodes, engine::Vec2 hand, engine::Vec2 other,
                    const FocusLimits& limits);
