/*
 * Exempts the character's colliders from the solid body at start, then breaks the trap when it
 * strikes.
 */
#include "level_elements/traps/trap_physics.h"

#include <vector>

#include "character/player_controller.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/game_controller.h"

void TrapPhysics::Fields(engine::FieldVisitor& v) {
    Trap::Fields(v);
    engine::Field(v, "colliderPhysics", colliderPhysics);
}

void TrapPhysics::Start() {
    const GameController* gc = GameController::Instance.Get();
    const PlayerController* pc = gc ? gc->GetPlayerController() : nullptr;
    engine::Collider2D* solid = colliderPhysics.Get();
    if (!pc || !solid) return;
    std::vector<engine::Collider2D*> parts;
    pc->object().GetComponentsInChildren<engine::Collider2D>(parts);
    // The colliders are gathered once, so any added to the character later are not exempted.
    for (engine::Collider2D* part : parts) engine::Physics2D::IgnoreCollision(*solid, *part);
}

void TrapPhysics::ActiveTrap() {
    Trap::ActiveTrap();
    // Runs after the base call and deactivates the object; a second call does nothing.
    Broken();
}
