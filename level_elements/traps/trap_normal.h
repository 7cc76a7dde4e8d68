// A plain hazard (spikes, an electric wire): strikes on contact and nothing more.
#pragma once

#include "level_elements/traps/trap.h"

class TrapNormal : public Trap {
    ENGINE_COMPONENT(TrapNormal)

    void Awake() override;
};
