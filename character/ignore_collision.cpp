/*
 * Gathers the colliders under its object at start and on each enable and exempts them from one
 * another, doing nothing while there is no physics world.
 */
#include "character/ignore_collision.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

void IgnoreCollision::Start() { IgnoreAll(); }

void IgnoreCollision::OnEnable() { IgnoreAll(); }

void IgnoreCollision::IgnoreAll() {
    engine::PhysicsWorld* world = engine::Physics();
    if (!world) return;
    std::vector<engine::Collider2D*> colliders;
    object().GetComponentsInChildren<engine::Collider2D>(colliders);
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a collider with itself: three
        // colliders give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < colliders.size(); ++j) world->IgnoreCollision(*colliders[i], *colliders[j]);
    }
}
