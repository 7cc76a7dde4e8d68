/*
 * Runs one endless rotation tween while enabled; disabling kills it and levels the object.
 */
#include "ui/swing.h"

#include "engine/core/object.h"
#include "engine/tween/tween.h"

void Swing::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "amplitude", amplitude);
    engine::Field(v, "period", period);
}

void Swing::OnEnable() {
    auto& tweens = engine::Tweens();
    tweens.Kill(object());
    // Starting at one extreme makes the yoyo symmetric: 5 gives -5 to 5 and back, 3.2 s at period
    // 1.6.
    object().transform().SetLocalRotation(-amplitude);
    tweens.RotateLocal(object(), amplitude, period, engine::RotateMode::Full)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Swing::OnDisable() {
    if (engine::TweenManager::Find()) engine::Tweens().Kill(object());
    object().transform().SetLocalRotation(0);  // at rest while stopped
}
