// The win box: a trigger area in a level that reports the falling character landing in it.
#pragma once

#include "engine/core/component.h"

class CheckWin : public engine::Component {
    ENGINE_COMPONENT(CheckWin)

    /// A contact tagged exactly "Player" starts the current level's win box check; others are ignored.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
