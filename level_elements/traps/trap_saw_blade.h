// A saw blade going back and forth between two points, `timeMove` seconds a leg, spinning.
#pragma once

#include "level_elements/traps/saw_blade.h"

class TrapSawBlade : public SawBlade {
    ENGINE_COMPONENT(TrapSawBlade)

    /// Seconds from one end to the other.
    float timeMove = 2;
    /// Seconds per half turn of the spin.
    float timeRotate = 1;

    TrapSawBlade() : SawBlade("moving", "Saw blade pause = ") {}
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};
