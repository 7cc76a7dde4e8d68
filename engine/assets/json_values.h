// Small conversions shared by the JSON field reader and writer.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

/// A float as the JSON number with the fewest digits that reads back as the same float, so 0.1f is
/// written 0.1 rather than 0.10000000149011612.
nlohmann::json FloatToJson(float value);

nlohmann::json ToJson(Vec2 v);
nlohmann::json ToJson(Vec3 v);
nlohmann::json ToJson(Color c);

/// "#RRGGBB" (opaque) or "#RRGGBBAA" as a colour; false, leaving `out` alone, for anything else.
bool ParseHexColor(std::string_view text, Color& out);

/// A JSON value as it may be quoted in an error line, cut short when long.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace engine
