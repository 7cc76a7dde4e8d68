/*
 * Covers a component's copying, handle release and switching on or off. A copy takes over the
 * enabled flag and no scene state.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

Component::Component(const Component& other) : enabled_(other.enabled_) {}

Component::~Component() { HandleRegistry::Release(handleId_); }

Transform& Component::transform() const { return object_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->scene() && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Scene* scene = object_ ? object_->scene() : nullptr;
    // The flag is already stored; a component that is not awake or sits in an inactive object gets
    // no callback now.
    if (!scene || destroyed_ || !object_->activeInHierarchy() || !awoken_) return;
    if (enabled) {
        scene->DeliverEnable(*this);
    } else {
        scene->DeliverDisable(*this);
    }
}

}  // namespace engine
