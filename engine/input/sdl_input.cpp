#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/runtime.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// The fingers on the screen; the first of them is the primary pointer until it lifts.
struct Fingers {
    static constexpr size_t kMax = 10;
    std::array<SDL_FingerID, kMax> ids{};
    size_t count = 0;
    bool hasPrimary = false;
    SDL_FingerID primary = 0;
    Vec2 primaryPosition;  ///< where the primary finger was last queued

    bool Contains(SDL_FingerID id) const {
        return std::find(ids.begin(), ids.begin() + count, id) != ids.begin() + count;
    }
    void Add(SDL_FingerID id) {
        if (count < kMax && !Contains(id)) ids[count++] = id;
    }
    void Remove(SDL_FingerID id) {
        auto end = ids.begin() + count;
        auto it = std::find(ids.begin(), end, id);
        if (it == end) return;
        std::copy(it + 1, end, it);
        --count;
    }
};

Fingers& TheFingers() {
    static Fingers fingers;
    return fingers;
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
    SDL_Window* window = SDL_GetWindowFromID(f.windowID);
    if (!window) window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    const float wx = f.x * static_cast<float>(w), wy = f.y * static_cast<float>(h);
    // SDL maps mouse events to the renderer's logical size but not fingers; do the same for them.
    if (SDL_Renderer* r = window ? SDL_GetRenderer(window) : nullptr) {
        int lw = 0, lh = 0;
        SDL_RenderGetLogicalSize(r, &lw, &lh);
        if (lw > 0 && lh > 0) {
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(r, static_cast<int>(wx), static_cast<int>(wy), &lx, &ly);
            return {lx, ly};
        }
    }
    return {wx, wy};
}

void HandleFinger(const SDL_TouchFingerEvent& f) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    Fingers& fingers = TheFingers();
    const bool primary = fingers.hasPrimary && f.fingerId == fingers.primary;
    PointerEvent e;
    if (f.type == SDL_FINGERDOWN) {
        fingers.Add(f.fingerId);
        if (!fingers.hasPrimary) {
            fingers.hasPrimary = true;
            fingers.primary = f.fingerId;
            fingers.primaryPosition = FingerPosition(f);
            e.type = PointerEventType::Down;
        }
    } else if (f.type == SDL_FINGERUP) {
        fingers.Remove(f.fingerId);
        if (primary) {
            fingers.hasPrimary = false;
            fingers.primaryPosition = FingerPosition(f);
            e.type = PointerEventType::Up;
        }
    } else if (primary) {
        fingers.primaryPosition = FingerPosition(f);
    } else {
        return;  // another finger moving
    }
    // Another finger going down or up only changes the count: a move on the spot.
    e.position = fingers.primaryPosition;
    e.touches = static_cast<int>(fingers.count);
    Input::QueueEvent(e);
}

void SetFocus(bool focused) {
    if (Runtime::HasCurrent()) Runtime::Current().SetFocus(focused);
}

}  // namespace

void HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            Input::QueueEvent({down ? PointerEventType::Down : PointerEventType::Up,
                               Vec2{static_cast<float>(b.x), static_cast<float>(b.y)}, 0});
            return;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) return;
            Input::QueueEvent(
                {PointerEventType::Move, Vec2{static_cast<float>(m.x), static_cast<float>(m.y)}, 0});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
            return;
        case SDL_APP_WILLENTERBACKGROUND: SetFocus(false); return;
        case SDL_APP_DIDENTERFOREGROUND: SetFocus(true); return;
        default: return;
    }
}

}  // namespace engine
