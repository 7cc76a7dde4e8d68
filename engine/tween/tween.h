// The tween library: what other modules include to animate positions, scales, rotations, colours,
// opacities and plain values over time, alone or in sequences.
#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/tween_color_target.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_key.h"
#include "engine/tween/tween_manager.h"
