/*
 * Restarts the flourish from scratch at each activation and clears its tweens on deactivation.
 * OnEnable shrinks the stars, queues their pops and starts the endless shine; OnDisable kills
 * those tweens, so none keeps running on a hidden popup.
 */
#include "ui/gameplay/win_celebration.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

void WinCelebration::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "stars", stars);
    engine::Field(v, "shine", shine);
    engine::Field(v, "starInterval", starInterval);
    engine::Field(v, "starPop", starPop);
    engine::Field(v, "shineSpeed", shineSpeed);
}

void WinCelebration::OnEnable() {
    auto& tweens = engine::Tweens();
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Object* star = stars[i].Get();
        if (!star) continue;
        tweens.Kill(*star);
        star->transform().SetLocalScale({0, 0, 0});
        // With the defaults, three stars wait 0.1, 0.28 and 0.46 seconds, so the last one settles
        // at 0.81.
        tweens.Scale(*star, {1, 1, 1}, starPop).SetEase(engine::Ease::OutBack).SetDelay(0.1f + starInterval * i);
    }
    if (engine::Object* s = shine.Get()) {
        // A turn lasts 360 / shineSpeed seconds, 12 at the default 30, so shineSpeed must not be
        // 0.
        tweens.Kill(*s);
        // One full turn per loop, added on each time, so it never stops or jumps back.
        tweens.RotateLocal(*s, s->transform().localRotation() - 360, 360 / shineSpeed, engine::RotateMode::Full)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
}

void WinCelebration::OnDisable() {
    // Without a tween manager there is nothing to kill.
    if (!engine::TweenManager::Find()) return;
    for (const auto& h : stars) {
        if (engine::Object* star = h.Get()) engine::Tweens().Kill(*star);
    }
    if (engine::Object* s = shine.Get()) engine::Tweens().Kill(*s);
}
