// A creature or machine with its own skeletal animations: it shows the kill in its lose animation
// (the character is hidden meanwhile) and plays its win animation when the level is won.
#pragma once

#include <string>

#include "level_elements/traps/trap.h"

namespace engine {
class SkeletonAnimation;
}

class TrapAnim : public Trap {
    ENGINE_COMPONENT(TrapAnim)

    engine::Handle<engine::SkeletonAnimation> skeleton;
    /// "Lose" when empty.
    std::string animLose;
    /// "Win" when empty.
    std::string animWin;
    /// Kept for level data; the trap does not use it.
    float delayTime = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void ActiveTrap() override;
    void Deactivate() override;

private:
    void Play(const std::string& name);
};
