// The loader's rules for a level's shape as a whole: one character whose two hands start on two
// different listed nodes (and only those stored as held), each node listed once, sibling names that
// keep every reference path unambiguous, objects within reach of a camera, and NodeMounts on the
// level's root.
#pragma once

#include "game/level_validation_elements.h"

/// Further than this from the origin (world units, either axis) no camera of the game ever looks.
inline constexpr float kLevelFarOutside = 1000.0f;

void CheckLevelStructure(const engine::Object& root, const Level& level, const ReportProblem& report);
