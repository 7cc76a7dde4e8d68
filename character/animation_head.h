// Names of the head's animations.
#pragma once

// Compile-time strings with no state, so the struct is never instantiated; each is a pointer to a
// literal, and equality should be tested on the text, not the pointer.
struct AnimationHead {
    static constexpr const char* IDLE_1 = "Idle_1";
    static constexpr const char* IDLE_2 = "Idle_2";
    static constexpr const char* IDLE_3 = "Idle_3";
    static constexpr const char* DRAG_DOWN = "Drag_Down";
    static constexpr const char* DRAG_UP = "Drag_Up";
    static constexpr const char* HIT_TRAP_1 = "Hit_Trap_1";
    static constexpr const char* HIT_TRAP_2 = "Hit_Trap_2";
    static constexpr const char* WARNING_1 = "Warning_1";
    static constexpr const char* WARNING_2 = "Warning_2";
};
