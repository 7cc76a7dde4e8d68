// What other modules include to draw: the renderer system, the camera, the renderer components,
// textures, sprites, materials, the CPU raster and text.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster.h"
#include "engine/render/raster_io.h"
#include "engine/render/renderer.h"
#include "engine/render/resource_library.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture.h"
