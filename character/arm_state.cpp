#include "character/arm_state.h"

bool IsArmReachingLimit(float distance, float armLimit, const ArmThresholds& t) {
    return distance >= armLimit * t.limit1;
}

ArmState GradeArms(float distance, float armLimit, const ArmThresholds& t) {
    if (!IsArmReachingLimit(distance, armLimit, t)) return ArmState::NORMAL;
    return distance >= armLimit * t.limit2 ? ArmState::WARNING_2 : ArmState::WARNING_1;
}

bool IsArmOverLimit(float distance, float armLimit, const ArmThresholds& t) {
    return distance > armLimit * (t.limit2 + t.deltaLimitDrop);
}
