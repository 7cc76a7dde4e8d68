// Stops the parts of one object tree (the character's limbs) from colliding with each other.
#pragma once

#include "engine/core/component.h"

class IgnoreCollision : public engine::Component {
    ENGINE_COMPONENT(IgnoreCollision)

    void Start() override;
    void OnEnable() override;

    /// Marks every pair of colliders under this object (active ones) as not colliding.
    void IgnoreAll();
};
