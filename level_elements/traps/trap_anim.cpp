/*
 * Adds skeletal animation to the trap's two end states: striking plays the lose animation and
 * deactivating plays the win one, each after the base class has switched the trigger off.
 */
#include "level_elements/traps/trap_anim.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"

void TrapAnim::Fields(engine::FieldVisitor& v) {
    Trap::Fields(v);
    engine::Field(v, "skeleton", skeleton);
    engine::Field(v, "animLose", animLose);
    engine::Field(v, "animWin", animWin);
    engine::Field(v, "delayTime", delayTime);
}

void TrapAnim::Awake() {
    Trap::Awake();
    trapType = TrapType::TrapAnim;
    // Only empty names are replaced, so names set in level data survive.
    if (animLose.empty()) animLose = "Lose";
    if (animWin.empty()) animWin = "Win";
}

void TrapAnim::ActiveTrap() {
    Trap::ActiveTrap();
    Play(animLose);
}

void TrapAnim::Deactivate() {
    Trap::Deactivate();
    engine::Log::Info("Trap Anim - Deactivate");
    Play(animWin);
}

void TrapAnim::Play(const std::string& name) {
    if (engine::SkeletonAnimation* s = skeleton.Get()) s->SetAnimationName(name);
}
