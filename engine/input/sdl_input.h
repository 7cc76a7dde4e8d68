// Turns SDL's mouse, touch and focus events into queued pointer events and focus changes. The event
// pump that calls it belongs to the windowed platform.
#pragma once

union SDL_Event;

namespace engine {

/// Left mouse button and the first finger drive the primary pointer; other fingers only count in
/// `Input::touchCount()`. Mouse events SDL makes up from touches are ignored, and so are touches it
/// makes up from the mouse, so nothing counts twice. Finger positions (0..1 of the window) become
/// window pixels. Losing or regaining the window's focus, or the app going to the background and
/// back, calls `Runtime::SetFocus`.
void HandleSdlEvent(const SDL_Event& event);

}  // namespace engine
