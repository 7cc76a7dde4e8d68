// A solid hazard (a falling rock, a swinging log): its body collides with the level but never with
// the character, whom only its trigger feels; it breaks as it strikes.
#pragma once

#include "level_elements/traps/trap.h"

class TrapPhysics : public Trap {
    ENGINE_COMPONENT(TrapPhysics)

    /// The solid body's collider.
    engine::Handle<engine::Collider2D> colliderPhysics;

    void Fields(engine::FieldVisitor& v) override;
    /// The loaded character's colliders stop colliding with `colliderPhysics`.
    void Start() override;
    void ActiveTrap() override;
    /// For level data to bind to an event (an animation's, say): breaks the trap.
    void StartDestroy() { Broken(); }
};
