// The ad stand-ins as a whole: their per-frame step and their reset to a fresh launch.
#pragma once

#include <functional>

#include "engine/core/system.h"

namespace services {

/// Steps the ad stand-ins at the end of every frame, focused or not: the full-screen ad's countdown
/// and the second network's app-state notifications. Add it before the services' pump, so what it
/// raises is delivered in the same frame.
class AdStandInsTick final : public engine::System {
public:
    void EndFrame() override;

    /// Draws and shows a frame. While a full-screen ad holds the app's focus the game draws nothing
    /// of its own, so the ad's countdown is drawn through this (a window's renderer; none headless).
    std::function<void()> redraw;
};

/// Every ad stand-in back to a never-started SDK, with no ad or form on screen.
void ResetAdStandIns();

}  // namespace services
