// Small timing helpers for the screens.
#pragma once

#include <functional>

#include "engine/routine/routine.h"

class MyUtils {
public:
    /// A routine that waits `f` seconds of game time, then invokes `action` (may be empty). Start it on
    /// the object whose lifetime bounds the wait.
    static engine::Routine WaitThenTrigger(float f, std::function<void()> action);
};
