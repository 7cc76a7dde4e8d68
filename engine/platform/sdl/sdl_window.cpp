/*
 * Opens an SDL window, forwards its events to the input layer and releases what was acquired on
 * destruction.
 */
#include "engine/platform/sdl/sdl_window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/sdl_input.h"

namespace engine {

SdlWindow::~SdlWindow() {
    // The window goes first, while the video subsystem it depends on is still running.
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowDef& def) {
    // A phone game: touches must not also arrive as mouse clicks, and the other way round.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot open a window (") + SDL_GetError() + "); try --headless");
        return false;
    }
    // Recorded before the window is created, so the destructor releases the subsystem even if that
    // creation fails.
    videoInitialised_ = true;
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                               def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("Cannot create the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlWindow::PumpEvents() {
    // Starts true on each call, so a close is reported only by the call that reads it. The loop
    // still drains the queue, and the closing event reaches the input layer too.
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        HandleSdlEvent(e);
    }
    return open;
}

}  // namespace engine
