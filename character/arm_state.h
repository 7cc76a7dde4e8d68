// How far apart the hands are, graded against the arm limit: the arm colour, the head's face and the
// point past which the character lets go.
#pragma once

#include <array>
#include <utility>

#include "engine/core/fields.h"

enum class ArmState { NORMAL = 0, WARNING_1 = 1, WARNING_2 = 2 };

template <>
struct engine::EnumNames<ArmState> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{
        {{0, "NORMAL"}, {1, "WARNING_1"}, {2, "WARNING_2"}}};
};

/// Fractions of the arm limit L at which the grades change.
struct ArmThresholds {
    float limit1 = 0.8f;          ///< warning from limit1 × L (inclusive)
    float limit2 = 0.95f;         ///< second warning from limit2 × L (inclusive)
    float deltaLimitDrop = 0.25f; ///< let go beyond (limit2 + deltaLimitDrop) × L (exclusive)
};

/// Whether the arms are in a warning grade: distance ≥ L × limit1.
bool IsArmReachingLimit(float distance, float armLimit, const ArmThresholds& t);
/// The warning grade of a distance already known to warn: WARNING_2 from L × limit2, else WARNING_1.
ArmState GradeWarning(float distance, float armLimit, const ArmThresholds& t);
/// The grade of a distance between the hands (world units) for an arm limit L (world units).
ArmState GradeArms(float distance, float armLimit, const ArmThresholds& t);
/// Whether the hands are so far apart that the character must let go: distance > L × (limit2 + delta).
bool IsArmOverLimit(float distance, float armLimit, const ArmThresholds& t);
