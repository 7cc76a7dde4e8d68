/*
 * Turns speeds into durations as the blade wakes, then builds one looping sequence of wait, run,
 * wait and return, with the spin started separately.
 */
#include "level_elements/traps/trap_saw_blade2.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

void TrapSawBlade2::Fields(engine::FieldVisitor& v) {
    SawBlade::Fields(v);
    engine::Field(v, "delay0", delay0);
    engine::Field(v, "speed0", speed0);
    engine::Field(v, "speedRotate", speedRotate);
    engine::Field(v, "delay1", delay1);
    engine::Field(v, "speed1", speed1);
}

void TrapSawBlade2::Awake() {
    Trap::Awake();
    trapType = TrapType::TrapSawBlade2;
    engine::TweenManager* tweensFound = engine::TweenManager::Find();
    if (!PlaceAtStart() || !tweensFound) return;
    // A zero speed has no finite leg: the blade would never arrive, so it stays where it is.
    if (!(speed0 > 0) || !(speed1 > 0) || !(speedRotate > 0)) {
        engine::Log::Error("TrapSawBlade2 on " + object().Path() + ": speed0, speed1 and speedRotate must be above 0");
        return;
    }
    const engine::Vec3 a = End(pos0), b = End(pos1);
    const float d = engine::Vec2::Distance(a.xy(), b.xy());
    // For ends 6 units apart, a speed0 of 2 gives 3 seconds out and a speed1 of 3 gives 2 seconds
    // back.
    timeMove0 = d / speed0;
    timeMove1 = d / speed1;
    timeRotate = 360 / speedRotate;
    engine::TweenManager& tweens = *tweensFound;
    _sequence = tweens.Sequence()
                    .AppendInterval(delay0)
                    .Append(tweens.Move(object(), b, timeMove0).SetEase(engine::Ease::Linear))
                    .AppendInterval(delay1)
                    .Append(tweens.Move(object(), a, timeMove1).SetEase(engine::Ease::Linear))
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetId(idMove);
    StartSpin(timeRotate);
}
