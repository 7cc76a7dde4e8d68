// The win popup's flourish: the stars pop in one after another while a shine turns behind them.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {
class Object;
}

/// Plays each time its object becomes active; only looks, no game state.
class WinCelebration : public engine::Component {
    ENGINE_COMPONENT(WinCelebration)

    /// Popped in order, from scale zero.
    std::vector<engine::Handle<engine::Object>> stars;
    /// Turns slowly for as long as the popup is open.
    engine::Handle<engine::Object> shine;
    /// Seconds between two stars.
    float starInterval = 0.18f;
    /// Seconds of one star's pop.
    float starPop = 0.35f;
    /// Degrees per second of the shine.
    float shineSpeed = 30;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
};
