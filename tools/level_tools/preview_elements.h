// The preview's marks for collectibles and moving platforms: each item as a gold ring with its name,
// each carried node's track from its platform's start to its end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "tools/level_tools/route_elements.h"

namespace engine {
class Camera;
class Font;
class Raster;
}  // namespace engine

/// Writes `text` with its top-left corner at a pixel.
using PreviewLabel = std::function<void(const std::string& text, engine::Vec2 at, engine::Color color)>;

void DrawElements(engine::Raster& frame, const engine::Camera& camera, const RouteProblem& problem,
                  const RouteElements& elements, const PreviewLabel& label);

/// The timed route as plain moves, for drawing.
RouteResult AsRoute(const TimedResult& timed);

/// The font of the preview's labels; null when it cannot be loaded.
std::shared_ptr<engine::Font> LabelFont();
