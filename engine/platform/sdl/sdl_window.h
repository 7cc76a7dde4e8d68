// The game window: a resizable, high-DPI aware portrait window and its event pump.
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

struct WindowDef {
    std::string title = "Handhold";
    int width = 540;   ///< logical size in screen points
    int height = 960;
};

/// Owns the SDL video subsystem and the window. Main thread only.
class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    /// False, with an error line, when there is no display.
    bool Open(const WindowDef& def);
    SDL_Window* window() const { return window_; }

    /// Hands every pending event to the input layer; returns false once the window was closed.
    bool PumpEvents();

private:
    SDL_Window* window_ = nullptr;
    bool videoInitialised_ = false;
};

}  // namespace engine
