/*
 * Sets up an endless back-and-forth move, plus a separate spin, as the blade wakes.
 */
#include "level_elements/traps/trap_saw_blade.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

void TrapSawBlade::Fields(engine::FieldVisitor& v) {
    SawBlade::Fields(v);
    engine::Field(v, "timeMove", timeMove);
    engine::Field(v, "timeRotate", timeRotate);
}

void TrapSawBlade::Awake() {
    Trap::Awake();
    trapType = TrapType::TrapSawBlade;
    engine::TweenManager* tweens = engine::TweenManager::Find();
    // PlaceAtStart runs first because the move to pos1 begins from wherever the blade stands.
    if (!PlaceAtStart() || !tweens) return;
    tweens->Move(object(), End(pos1), timeMove)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(idMove);
    StartSpin(timeRotate);
}
