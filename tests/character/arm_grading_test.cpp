// Arm grades against the arm limit: warning from 0.8 L, second warning from 0.95 L, let go beyond 1.2 L.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "character/arm_state.h"
#include "tests/support/case_name.h"

namespace {

// One distance, given as a share of the limit so that the same table serves every limit, with the
// grade and the let-go answer expected there.
struct GradeCase {
    const char* name;
    float fraction;  ///< distance / L
    ArmState state;
    bool overLimit;
};

class ArmGrading : public testing::TestWithParam<float> {};

// Runs the whole table once for each limit, so a threshold fixed in world units would fail for at
// least one of them.
TEST_P(ArmGrading, ThresholdsScaleWithTheLimit) {
    const float L = GetParam();
    const ArmThresholds t;
    // The drop point adds the margin to the second threshold: at L = 3 it is 3 * 1.2 = 3.6.
    const float dropAt = L * (t.limit2 + t.deltaLimitDrop);
    // The two exact cases use the threshold fields themselves, so they test the boundary and show
    // that it belongs to the higher grade.
    const GradeCase cases[] = {
        {"hanging loosely", 0.0f, ArmState::NORMAL, false},
        {"just under warning", 0.79f, ArmState::NORMAL, false},
        {"exactly 0.8 L warns", t.limit1, ArmState::WARNING_1, false},
        {"between warnings", 0.9f, ArmState::WARNING_1, false},
        {"exactly 0.95 L warns twice", t.limit2, ArmState::WARNING_2, false},
        {"beyond the limit itself", 1.1f, ArmState::WARNING_2, false},
        {"well past the drop", 1.5f, ArmState::WARNING_2, true},
    };
    for (const GradeCase& c : cases) {
        const float d = L * c.fraction;
        EXPECT_EQ(GradeArms(d, L, t), c.state) << c.name << " at L " << L;
        EXPECT_EQ(IsArmReachingLimit(d, L, t), c.state != ArmState::NORMAL) << c.name;
        EXPECT_EQ(IsArmOverLimit(d, L, t), c.overLimit) << c.name;
    }
    EXPECT_FALSE(IsArmOverLimit(dropAt, L, t)) << "exactly 1.2 L still hangs on";
    // nextafter gives the smallest float above the drop point, so the comparison must be strict.
    EXPECT_TRUE(IsArmOverLimit(std::nextafter(dropAt, 2 * dropAt), L, t));
}

// A revive doubles the limit, and every threshold with it.
INSTANTIATE_TEST_SUITE_P(Limits, ArmGrading, testing::Values(3.0f, 6.0f, 4.25f), [](const auto& param) {
    // Test names may hold only letters, digits and underscores, hence the replaced dot.
    char text[32];
    std::snprintf(text, sizeof text, "Limit%g", param.param);  // "Limit4.25" -> "Limit4_25"
    std::string name = text;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

}  // namespace
