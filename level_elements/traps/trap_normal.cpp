/*
 * Marks the trap as Normal, leaving its other behaviour to Trap.
 */
#include "level_elements/traps/trap_normal.h"

void TrapNormal::Awake() {
    Trap::Awake();
    trapType = TrapType::Normal;
}
