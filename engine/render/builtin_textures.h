// Textures the engine bakes for itself, made on first use and shared.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// 64 × 64 white dot, opaque at the centre and fading smoothly to nothing at the edge: the default
/// particle.
std::shared_ptr<Texture> SoftDotTexture();

/// 64 × 2 white strip whose opacity falls from 1 to 0 across the middle half of u (0.25..0.75): lines
/// sample it across their rim so their edges stay smooth even where vertices snap to whole pixels.
std::shared_ptr<Texture> LineEdgeTexture();

}  // namespace engine
