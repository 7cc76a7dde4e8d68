// The animation module as other code sees it: skeletal-style animations of sprite parts and simple
// clip animations of one object.
#pragma once

#include "engine/anim/animation_state.h"
#include "engine/anim/clip_animation.h"
#include "engine/anim/register_anim_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data_loader.h"
