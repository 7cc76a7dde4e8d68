// The full-screen fade shown when a level restarts after a loss.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Image;
}

class FadeScene : public engine::Component {
    ENGINE_COMPONENT(FadeScene)

    /// The full-screen image, opaque while the fade object is idle.
    engine::Handle<engine::Image> render;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the overlay opaque at once and fades `render` to transparent over 0.5 s; at the end its
    /// opacity goes back to 1 and the overlay hides, then `callback` (may be empty) runs.
    void Fade(std::function<void()> callback);
};
