// The primary pointer (the mouse's left button or the first finger): its screen position and its
// down, held and up states, read through static accessors.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

enum class PointerEventType { Down, Move, Up };

/// Screen coordinates are window pixels with the origin at the top-left corner and y pointing down,
/// as SDL reports them; the camera's screen-to-world conversion takes the same convention.
struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    Vec2 position;    ///< screen pixels
    int touches = 0;  ///< fingers on the screen once this event has happened; 0 for the mouse
};

/// The platform queues pointer events as they arrive (the SDL event pump when windowed, the script
/// driver headless) and BeginFrame turns them into this frame's state.
///
/// Events apply in arrival order, at most one change of the button a frame: a press and a release
/// queued in the same frame show as down this frame and up the next (likewise a release and a new
/// press), so a quick tap is never lost; the events after a deferred one wait with it. Held is true from the
/// frame of the press up to, not including, the frame of the release.
class Input final : public System {
public:
    /// Becomes the instance the static accessors read; the last one made wins.
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input() override;

    /// Button 0 is the primary pointer; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    /// The primary pointer's last screen position (pixels, origin top-left, y down).
    static Vec2 mousePosition();
    /// Fingers on the screen this frame; 0 while the mouse is the pointer.
    static int touchCount();
    /// Queued until the next BeginFrame; dropped when no Input exists.
    static void QueueEvent(const PointerEvent& event);

    void BeginFrame() override;

private:
    static inline Input* current_ = nullptr;

    std::vector<PointerEvent> queue_;
    Vec2 position_;
    int touches_ = 0;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
};

}  // namespace engine
