/*
 * Grades hand distance against fractions of the arm limit: with the default thresholds and a limit
 * of 3, warnings start at 2.4, the second at 2.85, and letting go lies beyond 3.6.
 */
#include "character/arm_state.h"

bool IsArmReachingLimit(float distance, float armLimit, const ArmThresholds& t) {
    return distance >= armLimit * t.limit1;
}

ArmState GradeWarning(float distance, float armLimit, const ArmThresholds& t) {
    return distance >= armLimit * t.limit2 ? ArmState::WARNING_2 : ArmState::WARNING_1;
}

ArmState GradeArms(float distance, float armLimit, const ArmThresholds& t) {
    return IsArmReachingLimit(distance, armLimit, t) ? GradeWarning(distance, armLimit, t) : ArmState::NORMAL;
}

bool IsArmOverLimit(float distance, float armLimit, const ArmThresholds& t) {
    return distance > armLimit * (t.limit2 + t.deltaLimitDrop);
}
