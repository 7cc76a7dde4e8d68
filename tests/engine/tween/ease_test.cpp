/*
 * Checks EvaluateEase for the whole range of Ease values in three ways: exact end points, a table
 * of known values, and the symmetry between the In, Out and InOut forms. The loops turn integers
 * into enum values, so they depend on the order in which Ease is declared.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Relies on InOutBounce being the last enumerator and on values running from zero without gaps; a
// curve added after it would not be visited.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

Ease EaseAt(int i) { return static_cast<Ease>(i); }

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(EvaluateEase(EaseAt(i), 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(EaseAt(i), 1.0f), 1.0f);
        // Input outside 0 to 1 is held at the end values, also for curves that overshoot in
        // between.
        EXPECT_EQ(EvaluateEase(EaseAt(i), -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(EaseAt(i), 1.5f), 1.0f);
    }
}

TEST(Ease, MatchesKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The inputs are mostly points where the formula is easy to do by hand. InBounce at 0.5 is 1 -
    // 0.765625 = 0.234375, and InOutBounce at 0.25 is half of that, 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.25f, 0.06698730f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << "t=" << c.t;
    }
}

// Out is In played backwards, and InOut is point-symmetric about (0.5, 0.5): checked on every curve.
TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    // Steps by three because each family is declared as In, Out, InOut. Linear has no such forms
    // and is skipped by starting at InQuad.
    for (int family = static_cast<int>(Ease::InQuad); family < kEaseCount; family += 3) {
        const Ease in = EaseAt(family), out = EaseAt(family + 1), inOut = EaseAt(family + 2);
        SCOPED_TRACE(family);
        for (float t : {0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.9f}) {
            EXPECT_NEAR(EvaluateEase(out, t), 1 - EvaluateEase(in, 1 - t), 1e-5f) << "t=" << t;
            EXPECT_NEAR(EvaluateEase(inOut, 1 - t), 1 - EvaluateEase(inOut, t), 1e-5f) << "t=" << t;
        }
        EXPECT_NEAR(EvaluateEase(inOut, 0.5f), 0.5f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
