#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void CanvasGroup::Fields(FieldVisitor& v) {
    Field(v, "alpha", alpha);
    Field(v, "interactable", interactable);
    Field(v, "blocksRaycasts", blocksRaycasts);
    Field(v, "ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::Awake() { RectTransform::Ensure(object()).Link(*this); }

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(object())) rt->Unlink(*this);
}

UIGroupState CanvasGroup::Combine(const UIGroupState& above) const {
    const UIGroupState base = ignoreParentGroups ? UIGroupState{} : above;
    return {base.alpha * Clamp01(alpha), base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

UIGroupState CanvasGroup::StateAt(const Object& o) {
    UIGroupState state;
    for (const Object* p = &o; p; p = p->parent()) {
        const RectTransform* rt = RectTransform::Of(*p);
        const CanvasGroup* g = rt ? rt->group() : nullptr;
        if (!g || !g->isActiveAndEnabled()) continue;
        // Walking up, each group multiplies in; one that ignores its parents ends the walk.
        state.alpha *= Clamp01(g->alpha);
        state.interactable = state.interactable && g->interactable;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        if (g->ignoreParentGroups) break;
    }
    return state;
}

}  // namespace engine
