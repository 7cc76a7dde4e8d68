// SDL events into pointer events, on SDL's dummy video driver (no display needed).
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Feeds hand-built SDL events straight to HandleSdlEvent instead of going through SDL's queue. The
// hidden window gives finger coordinates a size to scale by, and input_ exists before SetUp runs,
// so there is an instance to receive the pointer events.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint has to be set before the video subsystem starts, since the driver is chosen
        // then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does,
        // which is why it checks window_ for null.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        window_ = SDL_CreateWindow("input", 0, 0, 400, 800, SDL_WINDOW_HIDDEN);
        if (!window_) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // x and y are fractions of the window, from 0 to 1. The device defaults to an ordinary touch
    // device; a test passes SDL_MOUSE_TOUCHID to imitate a finger made from a mouse.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window_);
        HandleSdlEvent(e);
    }
    // `which` names the mouse. SDL_TOUCH_MOUSEID marks a mouse event that SDL derived from a
    // touch.
    void MouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.button.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        HandleSdlEvent(e);
    }

    SDL_Window* window_ = nullptr;
    Input input_;
};

TEST_F(SdlInputTest, FirstFingerIsThePointerInWindowPixels) {
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 400);  // SDL's copy of the touch
    input_.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The finger at (0.25, 0.5) of a 400 by 800 window gives 0.25 * 400 = 100 and 0.5 * 800 = 400.
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 400));
    EXPECT_EQ(Input::touchCount(), 1);

    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger only counts
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
    input_.BeginFrame();
    // Finger 7 sets the position: 0.5 * 400 and 0.25 * 800 are both 200. The motion of finger 8
    // leaves no trace.
    EXPECT_EQ(Input::mousePosition(), Vec2(200, 200));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButton(0));

    Finger(SDL_FINGERUP, 7, 1.0f, 1.0f);
    MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 400, 800);
    input_.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(400, 800));
    // Finger 8 is still down, so the pointer is released while one touch remains.
    EXPECT_EQ(Input::touchCount(), 1);
    input_.BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));  // counted once

    // Finger 8 did not become the pointer when finger 7 lifted, so its own lift lowers the count
    // without reporting a release.
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    input_.BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, LeftMouseButtonIsThePointer) {
    MouseButton(SDL_MOUSEBUTTONDOWN, 0, 12, 34);
    Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // SDL's copy of the click
    input_.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Had the copied finger been used, the position would be (200, 400) and the touch count 1.
    EXPECT_EQ(Input::mousePosition(), Vec2(12, 34));
    EXPECT_EQ(Input::touchCount(), 0);
    MouseButton(SDL_MOUSEBUTTONUP, 0, 13, 35);
    input_.BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, WindowAndAppEventsSetTheFocus) {
    // HandleSdlEvent gets no runtime as an argument; it finds this one by itself, so the object
    // must be alive while events are sent.
    Runtime runtime;
    // Loss comes before gain, so the second entry shows a real change back to focused rather than
    // a starting value.
    const std::pair<Uint32, bool> appEvents[] = {
        {SDL_APP_WILLENTERBACKGROUND, false},
        {SDL_APP_DIDENTERFOREGROUND, true},
    };
    for (const auto& [type, focused] : appEvents) {
        SDL_Event e{};
        e.type = type;
        HandleSdlEvent(e);
        EXPECT_EQ(runtime.hasFocus(), focused) << type;
    }
    const std::pair<Uint8, bool> windowEvents[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true},
    };
    for (const auto& [event, focused] : windowEvents) {
        SDL_Event e{};
        // Window events share this one type and are told apart by window.event.
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        HandleSdlEvent(e);
        EXPECT_EQ(runtime.hasFocus(), focused) << int(event);
    }
}

}  // namespace
}  // namespace engine
