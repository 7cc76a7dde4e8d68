/*
 * Looks up the live controller on each call, so tuning changes and the doubled arm limit after a
 * revive show up at once.
 */
#include "game/game_tuning.h"

#include <limits>

#include "game/game_controller.h"

const GameTuning& CurrentTuning() {
    static const GameTuning kDefaults;
    const GameController* gc = GameController::Instance.Get();
    return gc ? static_cast<const GameTuning&>(*gc) : kDefaults;
}

float CurrentArmLimit() {
    const GameController* gc = GameController::Instance.Get();
    return gc ? gc->GetLimitArmLength() : std::numeric_limits<float>::infinity();
}
