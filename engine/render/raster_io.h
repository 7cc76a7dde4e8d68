// Reading and writing rasters as image files (PNG out; anything SDL_image reads in).
#pragma once

#include <string>

#include "engine/render/raster.h"

namespace engine {

/// Writes `raster` as a PNG, making missing parent folders; false plus `error` on failure.
bool SaveRasterPng(const Raster& raster, const std::string& path, std::string* error = nullptr);
/// An empty raster plus `error` when the file cannot be read.
Raster LoadRaster(const std::string& path, std::string* error = nullptr);

}  // namespace engine
