/*
 * Adds the two animation component classes to ComponentRegistry, which has to happen before it can
 * know them.
 */
#include "engine/anim/register_anim_components.h"

#include "engine/anim/clip_animation.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/component_registry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Register<SkeletonAnimation>();
    ComponentRegistry::Register<ClipAnimation>();
}

}  // namespace engine
