/*
 * Moves an object between two points with one tween and keeps that tween in step with the level's
 * end check. Awake runs Init, which places the platform and starts the trip. After that Update
 * compares the level's state with `isMove` every frame and calls TogglePause when they disagree.
 */
#include "level_elements/features/moving_platform.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/game_controller.h"
#include "game/level.h"

void MovingPlatform::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "pos0", pos0);
    engine::Field(v, "pos1", pos1);
    engine::Field(v, "noRepeat", noRepeat);
    engine::Field(v, "speed", speed);
    engine::Field(v, "timeMove", timeMove);
    engine::Field(v, "isMove", isMove);
}

void MovingPlatform::Init() {
    isMove = true;
    const engine::Object* from = pos0.Get();
    const engine::Object* to = pos1.Get();
    if (!from || !to) return;
    transform().SetPosition(from->transform().position());
    // Only x and y count toward the length, so a difference in depth does not change the duration:
    // points 6 units apart at speed 2 give a leg of 3 seconds.
    const engine::Vec2 a = from->transform().position().xy(), b = to->transform().position().xy();
    const float distance = engine::Vec2::Distance(a, b);
    // A platform without a positive speed stays at its start instead of taking forever.
    if (!(speed > 0)) {
        engine::Log::Error("MovingPlatform on " + object().Path() + ": field \"speed\": must be positive");
        timeMove = 0;
        return;
    }
    timeMove = distance / speed;
    engine::TweenManager* tweens = engine::TweenManager::Find();
    if (!tweens) return;
    auto travel = tweens->Move(object(), to->transform().position(), timeMove).SetEase(engine::Ease::Linear);
    // Without this call the tween plays once and the platform rests at `pos1`.
    if (!noRepeat) travel.SetLoops(-1, engine::LoopType::Yoyo);
}

void MovingPlatform::Update() {
    const GameController* gc = GameController::Instance.Get();
    const Level* level = gc ? gc->GetCurrentLevel() : nullptr;
    const bool settling = level != nullptr && level->IsCheckingEnd();
    // The platform should move exactly when the level is not settling, so equal values mean the
    // state is out of date. One toggle makes them differ again, and later frames do nothing until
    // the level changes. No controller or no level counts as not settling.
    if (settling == isMove) TogglePause();
}

void MovingPlatform::TogglePause() {
    isMove = !isMove;
    // `isMove` flips even without a tween manager, which keeps Update from toggling again on the
    // next frame.
    if (engine::TweenManager* tweens = engine::TweenManager::Find()) tweens->TogglePause(object());
}
