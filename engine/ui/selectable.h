// The base of the UI elements the pointer presses (Button, Toggle): the interactable flag and the
// pressed and disabled looks.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/not_copied.h"

namespace engine {

/// The UI input presses the Selectable nearest above the topmost element under the pointer and
/// clicks it when the pointer comes up over it again. While pressed it shrinks to `pressedScale`
/// (about its pivot) and its target graphic takes `pressedColor`; while not interactable the
/// target graphic takes `disabledColor`.
class Selectable : public Component {
public:
    static constexpr const char* kTypeName = "Selectable";

    bool interactable = true;
    /// The graphic tinted for feedback; none takes the Graphic on this object when it wakes.
    Handle<Graphic> targetGraphic;
    /// Scale multiplier while pressed; 1 for none.
    float pressedScale = 0.92f;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Declares "interactable", "targetGraphic", "pressedScale", "normalColor", "pressedColor" and
    /// "disabledColor"; kinds call it from their own Fields.
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// The flag, the object active and the component enabled, and every CanvasGroup above allowing it.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    /// Shows or clears the pressed look; the UI input calls it as the pointer goes down, leaves and
    /// comes back.
    void SetPressed(bool pressed);
    /// The pointer was released over this element after pressing it (or a script tapped it).
    virtual void OnPointerClick() = 0;

    /// Every Selectable on an active object with the component enabled, in enabling order.
    static const std::vector<Selectable*>& All();

protected:
    /// Sets the target graphic's tint and the scale for the current state.
    void ApplyLook();

private:
    bool pressed_ = false;
    /// The look is applied every frame; the groups above are looked up again only when they change.
    mutable NotCopied<GroupChain> groups_;
};

}  // namespace engine
