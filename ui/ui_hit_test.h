// The UI hit test the game asks before a touch may move a hand.
#pragma once

#include <functional>

#include "engine/core/math.h"

/// A typed slot: the UI layer installs its hit test (every layer that takes pointer input); without
/// one nothing counts as UI. Tests install their own and reset it.
class UiHitTest {
public:
    /// `screen` in pixels (origin top-left, y down); true when a UI element lies under it.
    using Test = std::function<bool(engine::Vec2 screen)>;

    static void Install(Test test) { Slot() = std::move(test); }
    static void Reset() { Slot() = nullptr; }
    static bool IsOverUI(engine::Vec2 screen) { return Slot() && Slot()(screen); }

private:
    static Test& Slot() {
        static Test test;
        return test;
    }
};
