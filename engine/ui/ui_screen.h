// The size of the drawn screen as the UI sees it, in pixels.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Pixels; portrait 540 × 960 until set.
Vec2 UIScreenSize();
void SetUIScreenSize(Vec2 size);

}  // namespace engine
