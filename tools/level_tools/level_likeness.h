// How alike two levels are: their grab nodes, their elements and their shortest routes, each compared
// on its own and averaged into one figure from 0 (nothing shared) to 1 (the same level).
#pragma once

#include "tools/level_tools/level_summary.h"

struct Likeness {
    double nodes = 0;     ///< share of the nodes of both levels with a node of the other at the same place
    double elements = 0;  ///< shared element kinds over all element kinds of the two (1 when both have none)
    double route = 0;     ///< share of the longer route's moves matched, step for step, by the other's
    double total() const { return (nodes + elements + route) / 3; }
};

/// Two places within this distance (world units) count as the same place: a node nudged by less is
/// the same node to a player.
inline constexpr float kSamePlace = 0.35f;

/// A pair at or over this total is a near-copy. Distinct levels made from the same few pieces on the
/// same beam share much by nature (a start pair at the left, a finish pair at the right, a route of
/// three moves), so the figure sits well over what those share and well under a level copied with a
/// node or two moved.
inline constexpr double kNearCopy = 0.8;

Likeness CompareLevels(const LevelSummary& a, const LevelSummary& b);
