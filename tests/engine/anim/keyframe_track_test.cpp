/*
 * Checks keyframe sampling and playhead timing on their own, without a scene. The track cases feed
 * keys one by one through Append, which can refuse a key and fill an error text, then read values
 * back with Sample. The playhead cases step Advance at chosen intervals after Settle, because a
 * restarted playhead ignores time until it is settled.
 */
#include "engine/anim/keyframe_track.h"

#include <gtest/gtest.h>

#include "engine/anim/playhead.h"

namespace engine {
namespace {

// A refused key fails the test with its error text but does not stop it, so the caller still gets
// a track.
KeyframeTrack<float> Track(std::initializer_list<Keyframe<float>> keys) {
    KeyframeTrack<float> t;
    std::string error;
    for (const auto& k : keys) EXPECT_TRUE(t.Append(k, error)) << error;
    return t;
}

constexpr KeyCurve kLinear{};
constexpr KeyCurve kStepped{Ease::Linear, true};
constexpr KeyCurve kInQuad{Ease::InQuad, false};

TEST(KeyframeTrack, SamplesAlongEachKeysCurve) {
    // 0 -> 10 linear, 10 -> 20 InQuad, 20 held to 3 s, a jump to 40 at 3 s, 40 -> 50 linear.
    const auto track = Track({{0, 0, kLinear}, {1, 10, kInQuad}, {2, 20, kStepped}, {3, 30, kLinear},
                              {3, 40, kLinear}, {4, 50, kLinear}});
    const struct {
        float time, value;
    } cases[] = {
        {0, 0},   {0.5f, 5},  {1, 10}, {1.5f, 12.5f}, {2, 20}, {2.99f, 20},
        {3, 40},  {3.5f, 45}, {4, 50}, {9, 50},
    };
    // A key's curve shapes the stretch that leaves it: at 1.5 s InQuad gives 0.5 * 0.5 = 0.25, so
    // 10 + 0.25 * 10 = 12.5. Of two keys at 3 s the later one wins, so 30 is never returned.
    for (const auto& c : cases) EXPECT_NEAR(track.Sample(c.time), c.value, 1e-4f) << "at " << c.time;
    EXPECT_EQ(track.EndTime(), 4);
}

TEST(KeyframeTrack, IntegerKeysHoldUntilTheNextKey) {
    KeyframeTrack<int> t;
    std::string error;
    ASSERT_TRUE(t.Append({0, 2, kLinear}, error));
    ASSERT_TRUE(t.Append({0.5f, -1, kLinear}, error));
    // The linear curve is ignored for integers; blending would already be close to -1 here.
    EXPECT_EQ(t.Sample(0.49f), 2);
    EXPECT_EQ(t.Sample(0.5f), -1);
}

TEST(KeyframeTrack, RejectsNegativeAndDecreasingTimes) {
    KeyframeTrack<float> t;
    std::string error;
    EXPECT_FALSE(t.Append({-0.1f, 0, kLinear}, error));
    EXPECT_EQ(error, "key time must be at least 0");
    ASSERT_TRUE(t.Append({1, 0, kLinear}, error));
    EXPECT_FALSE(t.Append({0.5f, 0, kLinear}, error));
    EXPECT_EQ(error, "key times must not decrease");
    // Refused keys are not stored. Equal times are accepted, which is what makes a jump possible.
    EXPECT_EQ(t.size(), 1u);
}

TEST(Playhead, WrapsByMode) {
    const struct {
        WrapMode mode;
        int frames;
        float expected;
    } cases[] = {
        {WrapMode::Once, 30, 0.5f},     {WrapMode::Once, 90, 1},        {WrapMode::Loop, 60, 0},
        {WrapMode::Loop, 75, 0.25f},    {WrapMode::Loop, 600, 0},       {WrapMode::PingPong, 75, 0.75f},
        {WrapMode::PingPong, 120, 0},   {WrapMode::PingPong, 60, 1},    {WrapMode::PingPong, 135, 0.25f},
    };
    for (const auto& c : cases) {
        Playhead p;
        p.Restart();
        p.Settle();
        for (int i = 0; i < c.frames; ++i) p.Advance(1.0f / 60.0f);
        // 75 frames are 1.25 s: Loop gives 0.25 and PingPong, on its way back, 2 - 1.25 = 0.75.
        // Loop after 600 frames must not fall just short of the wrap through rounding, or it would
        // read almost 1.
        EXPECT_NEAR(p.Wrapped(1, c.mode), c.expected, 1e-5f) << "mode " << int(c.mode) << ", " << c.frames << " frames";
    }
}

TEST(Playhead, EndOnAFrameIsReachedOnThatFrame) {
    Playhead p;
    p.Settle();
    for (int i = 0; i < 71; ++i) p.Advance(1.0f / 60.0f);
    EXPECT_FALSE(p.ReachedEnd(1.2f));
    // The 72nd step makes 72/60 = 1.2 s, and summed rounding must not delay the end by a frame.
    p.Advance(1.0f / 60.0f);
    EXPECT_TRUE(p.ReachedEnd(1.2f));
}

TEST(Playhead, ARestartedPlayheadHoldsItsFirstFrameUntilSettled) {
    Playhead p;
    p.Restart();
    p.Advance(0.5f);
    EXPECT_EQ(p.time(), 0);
    p.Settle();
    p.Advance(0.5f);
    // The time advanced before Settle is dropped, not saved up, so this is 0.5 and not 1.
    EXPECT_EQ(p.time(), 0.5);
}

}  // namespace
}  // namespace engine
