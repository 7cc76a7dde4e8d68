// Straightens the falling character's feet on its first touch of anything.
#pragma once

#include "engine/core/component.h"

class FootCheck : public engine::Component {
    ENGINE_COMPONENT(FootCheck)

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
