/*
 * Queues pointer events through the static Input functions, advances an Input instance with
 * BeginFrame and reads the resulting state back through the static accessors. BeginFrame applies
 * queued events in order but lets the button change only once per frame; a second change and
 * everything behind it wait for the next one. An instance has to exist before events are queued,
 * or they are lost. ExpectFrames checks whole sequences, while the other tests step by hand.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The state expected after one BeginFrame. down and up are true only in the frame of the change,
// while held lasts from press to release.
struct Frame {
    bool down, held, up;
    Vec2 position;
};

/// Queues `events` at once, then checks the state of each following frame.
void ExpectFrames(const std::vector<PointerEvent>& events, const std::vector<Frame>& frames) {
    // Must be created before the loop below, because events queued without an instance are
    // dropped.
    Input input;
    for (const PointerEvent& e : events) Input::QueueEvent(e);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Nothing is queued between frames, so whatever later frames show was held back from the
        // first batch.
        input.BeginFrame();
        const Frame& f = frames[i];
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButton(0), f.held) << "frame " << i;
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up) << "frame " << i;
        EXPECT_EQ(Input::mousePosition(), f.position) << "frame " << i;
    }
}

constexpr auto kDown = PointerEventType::Down;
constexpr auto kMove = PointerEventType::Move;
constexpr auto kUp = PointerEventType::Up;

TEST(Input, PressHoldAndReleaseAcrossFrames) {
    Input input;
    Input::QueueEvent({kDown, {10, 20}});
    input.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));

    Input::QueueEvent({kMove, {15, 25}});
    // Two moves in one frame collapse into the last position.
    Input::QueueEvent({kMove, {30, 40}});
    input.BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(30, 40));

    Input::QueueEvent({kUp, {31, 41}});
    input.BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(31, 41));

    // A frame without events ends the up state but leaves the position where it was.
    input.BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(31, 41));
}

// In the second case, frame 0 applies the press and stops at the release. Frame 1 applies the
// release at (2, 2) and the move to (3, 3), then stops at the next press. In the third case the
// button starts released, so the first up only moves the pointer. The press at (7, 7) counts and
// the repeated one just moves it to (8, 8).
TEST(Input, OneButtonChangePerFrameSoNoTapIsLost) {
    // A tap inside one frame: down shows first, the up a frame later.
    ExpectFrames({{kDown, {1, 1}}, {kUp, {2, 2}}},
                 {{true, true, false, {1, 1}}, {false, false, true, {2, 2}}, {false, false, false, {2, 2}}});
    // Events after a deferred one wait with it, in order.
    ExpectFrames({{kDown, {1, 1}}, {kUp, {2, 2}}, {kMove, {3, 3}}, {kDown, {4, 4}}, {kUp, {5, 5}}},
                 {{true, true, false, {1, 1}},
                  {false, false, true, {3, 3}},
                  {true, true, false, {4, 4}},
                  {false, false, true, {5, 5}}});
    // Presses without releases (or the reverse) are moves.
    ExpectFrames({{kUp, {6, 6}}, {kDown, {7, 7}}, {kDown, {8, 8}}},
                 {{true, true, false, {8, 8}}, {false, true, false, {8, 8}}});
}

TEST(Input, ReleaseThenPressInOneFrameShowsBoth) {
    Input input;
    Input::QueueEvent({kDown, {1, 1}});
    input.BeginFrame();
    Input::QueueEvent({kUp, {1, 1}});
    // The release uses up this frame's change, so the press at (9, 9) shows one frame later.
    Input::QueueEvent({kDown, {9, 9}});
    input.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    input.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(9, 9));
}

TEST(Input, TouchCountFollowsTheAppliedEvents) {
    Input input;
    // The third value is the touch count carried by the event. The release is deferred, so its
    // count of 0 takes effect only in the second frame.
    Input::QueueEvent({kDown, {1, 1}, 1});
    Input::QueueEvent({kUp, {1, 1}, 0});
    input.BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    input.BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, AccessorsReadNothingWithoutAnInstance) {
    Input::QueueEvent({kDown, {1, 1}});
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Without an instance the accessors return false and a default Vec2.
    EXPECT_EQ(Input::mousePosition(), Vec2());
    Input input;
    input.BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the event before it existed was dropped
}

}  // namespace
}  // namespace engine
