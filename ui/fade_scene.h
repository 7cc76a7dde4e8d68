// The full-screen fade shown when a level restarts after a loss.
#pragma once

#include <functional>

#include "engine/core/component.h"

/// The overlay's drawing belongs to the screens; here it is its opacity over time.
class FadeScene : public engine::Component {
    ENGINE_COMPONENT(FadeScene)

    /// Opacity of the full-screen image: 1 (opaque) while idle.
    float alpha = 1;

    /// Shows the overlay opaque at once and fades it to transparent over 0.5 s; at the end the
    /// opacity goes back to 1 and the overlay hides, then `callback` (may be empty) runs.
    void Fade(std::function<void()> callback);
};
