// Opacity and input switches for a whole UI subtree: a fading popup, a toast, a locked panel.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween_color_target.h"

namespace engine {

/// What the groups above an element add up to.
struct UIGroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Applies to its own object and everything below it, multiplying with the groups further up
/// unless `ignoreParentGroups`. A disabled group has no effect.
class CanvasGroup final : public Component, public ITweenColorTarget {
    ENGINE_COMPONENT(CanvasGroup)

    /// Multiplies the opacity of every graphic below, 0..1.
    float alpha = 1;
    /// False: no Selectable below reacts, though they still block the pointer.
    bool interactable = true;
    /// False: nothing below is hit, so the pointer reaches what lies underneath.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// `above` combined with this group.
    UIGroupState Combine(const UIGroupState& above) const;
    /// The combined state of the groups on `o` and above it.
    static UIGroupState StateAt(const Object& o);

    /// For opacity tweens: white with `alpha`; setting takes only the alpha.
    Color GetTweenColor() const override { return {1, 1, 1, alpha}; }
    void SetTweenColor(Color c) override { alpha = c.a; }
};

}  // namespace engine
