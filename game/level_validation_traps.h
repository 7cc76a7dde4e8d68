// The loader's rules for a level's traps: data that could never work (no trigger, end points or a
// solid body not set, leg or spin times and speeds that are not positive, animations the skeleton
// lacks, a trap the level does not list) is refused with the object and the field.
#pragma once

#include "game/level_validation_elements.h"

void CheckLevelTraps(const engine::Object& root, const Level& level, const ReportProblem& report);
