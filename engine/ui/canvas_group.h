// Opacity and input switches for a whole UI subtree: a fading popup, a toast, a locked panel.
#pragma once

#include <cstdint>
#include <vector>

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

    /// Grows whenever a group or a RectTransform is linked to or unlinked from its object, which
    /// changes which groups StateAt finds.
    static uint32_t linkCount() { return linkCount_; }
    static void CountLinkChange() { ++linkCount_; }

private:
    static inline uint32_t linkCount_ = 0;
};

/// CanvasGroup::StateAt for one object asked every frame: the groups above it are found again only
/// after a reparenting or a group's linking, while their flags and enabled states are read afresh
/// each time, so the answer is always StateAt's.
class GroupChain {
public:
    UIGroupState StateAt(const Object& o);

private:
    uint32_t reparents_ = 0;
    uint32_t links_ = 0;
    bool found_ = false;
    std::vector<const CanvasGroup*> groups_;  ///< nearest first
};

}  // namespace engine
