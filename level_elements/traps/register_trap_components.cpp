/*
 * Enters the trap kinds and TrapArt in the component registry, one call per concrete type.
 * SawBlade, which holds shared blade behavior, has no entry of its own here. A new kind for level
 * files needs its own line.
 */
#include "level_elements/traps/register_trap_components.h"

#include "engine/core/component_registry.h"
#include "level_elements/traps/trap_anim.h"
#include "level_elements/traps/trap_art.h"
#include "level_elements/traps/trap_normal.h"
#include "level_elements/traps/trap_physics.h"
#include "level_elements/traps/trap_saw_blade.h"
#include "level_elements/traps/trap_saw_blade2.h"

void RegisterTrapComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TrapNormal>();
    ComponentRegistry::Register<TrapAnim>();
    ComponentRegistry::Register<TrapPhysics>();
    ComponentRegistry::Register<TrapSawBlade>();
    ComponentRegistry::Register<TrapSawBlade2>();
    ComponentRegistry::Register<TrapArt>();
}
