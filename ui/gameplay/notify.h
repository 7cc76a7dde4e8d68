// The toast: a one-line message that rises and fades out ("No Ads Available").
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Object;
class Text;
}  // namespace engine

/// Sits on an object of its own with `container` below it: Hide hides the own object, Show shows both.
class Notify : public engine::Component {
    ENGINE_COMPONENT(Notify)

    /// The toast itself; it moves and is shown and hidden.
    engine::Handle<engine::Object> container;
    engine::Handle<engine::Text> txtNotify;
    /// The toast's group opacity, found on the container when created.
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    /// Seconds of a toast shown without an explicit time.
    float defaultDuration = 0.8f;
    /// The container's local y when created, canvas units.
    float initYPosition = 0;
    /// Rise distance, canvas units.
    float deltaMove = 200;
    engine::Ease ease = engine::Ease::Linear;
    /// A toast is on screen.
    bool isShow = false;

    void Fields(engine::FieldVisitor& v) override;
    /// Keeps the container's y and finds its group opacity.
    void Awake() override;

    using Action = std::function<void()>;
    /// Show(mess, defaultDuration, callback).
    void Show(const std::string& mess, Action callback);
    /// Rises from initYPosition − deltaMove/2 to initYPosition + deltaMove over `time` seconds, fading
    /// out over its second half; then hides and runs `callback` (may be empty). Dropped, callback and
    /// all, while a toast shows.
    void Show(const std::string& mess, float time, Action callback);
    /// Hides the toast's own object.
    void Hide();
};
