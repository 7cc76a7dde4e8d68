/*
 * Combines the opacity and input switches of nested groups into one state, either one step down
 * through Combine or by walking up from an object through StateAt. GroupChain keeps the groups
 * found on that walk and uses the link and reparent counters to tell when to search again.
 */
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

void CanvasGroup::Awake() {
    RectTransform::Ensure(object()).Link(*this);
    CountLinkChange();
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(object())) rt->Unlink(*this);
    CountLinkChange();
}

UIGroupState CanvasGroup::Combine(const UIGroupState& above) const {
    // Ignoring the parents means starting from the defaults: full opacity, interactable, blocking.
    const UIGroupState base = ignoreParentGroups ? UIGroupState{} : above;
    return {base.alpha * Clamp01(alpha), base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

namespace {

/// Walking up, each group multiplies in; false when it ignores its parents, which ends the walk.
bool AddGroup(UIGroupState& state, const CanvasGroup& g) {
    // A disabled group is skipped entirely, so its ignoreParentGroups does not stop the walk
    // either.
    if (!g.isActiveAndEnabled()) return true;
    state.alpha *= Clamp01(g.alpha);
    state.interactable = state.interactable && g.interactable;
    state.blocksRaycasts = state.blocksRaycasts && g.blocksRaycasts;
    return !g.ignoreParentGroups;
}

const CanvasGroup* GroupOn(const Object& o) {
    const RectTransform* rt = RectTransform::Of(o);
    return rt ? rt->group() : nullptr;
}

}  // namespace

UIGroupState CanvasGroup::StateAt(const Object& o) {
    UIGroupState state;
    for (const Object* p = &o; p; p = p->parent()) {
        const CanvasGroup* g = GroupOn(*p);
        if (g && !AddGroup(state, *g)) break;
    }
    return state;
}

UIGroupState GroupChain::StateAt(const Object& o) {
    // The object itself is not compared, so use one chain per object. This check must come before
    // groups_ is read: a destroyed group raises the link count, which discards its pointer.
    if (!found_ || reparents_ != Object::reparentCount() || links_ != CanvasGroup::linkCount()) {
        groups_.clear();
        for (const Object* p = &o; p; p = p->parent()) {
            // Disabled groups are stored too, because enabling one later does not by itself
            // trigger a new search.
            if (const CanvasGroup* g = GroupOn(*p)) groups_.push_back(g);
        }
        reparents_ = Object::reparentCount();
        links_ = CanvasGroup::linkCount();
        found_ = true;
    }
    UIGroupState state;
    for (const CanvasGroup* g : groups_) {
        if (!AddGroup(state, *g)) break;
    }
    return state;
}

}  // namespace engine
