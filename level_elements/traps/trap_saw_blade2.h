// A saw blade on a timed cycle: waits `delay0` at pos0, runs to pos1 at `speed0`, waits `delay1`,
// runs back at `speed1`, and again; it spins at half of `speedRotate` degrees a second.
#pragma once

#include "engine/tween/tween_handle.h"
#include "level_elements/traps/saw_blade.h"

class TrapSawBlade2 : public SawBlade {
    ENGINE_COMPONENT(TrapSawBlade2)

    float delay0 = 0;      ///< seconds waited at pos0
    float speed0 = 1;      ///< units per second toward pos1
    float speedRotate = 180;  ///< degrees per second
    float delay1 = 0;      ///< seconds waited at pos1
    float speed1 = 1;      ///< units per second back to pos0
    engine::SequenceHandle _sequence;
    /// Computed when the blade is created.
    float timeMove0 = 0, timeMove1 = 0, timeRotate = 0;

    TrapSawBlade2() : SawBlade("moving2", "Saw blade 2 pause = ") {}
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
};
