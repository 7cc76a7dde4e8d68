// Shared behaviour of the popups: show (optionally scaling in) and close.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Object;
}

class BasePopup : public engine::Component {
public:
    using Action = std::function<void()>;

    /// The content scaled in when the popup opens.
    engine::Handle<engine::Object> container;
    /// Seconds of the scale-in.
    float timeScale = 0.3f;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the popup's object; with `needTransition` the container scales from zero to one over
    /// `timeScale` seconds. `showComplete` (may be empty) runs at once, not after the scale-in.
    virtual void Show(bool needTransition, Action showComplete);
    /// Hides the popup's object (ending its routines), then runs `nextAction` (may be empty).
    virtual void OnClose(Action nextAction);
};
