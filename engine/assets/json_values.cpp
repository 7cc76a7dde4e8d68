#include "engine/assets/json_values.h"

#include <charconv>
#include <cstdlib>

namespace engine {

nlohmann::json FloatToJson(float value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

nlohmann::json ToJson(Vec2 v) { return nlohmann::json::array({FloatToJson(v.x), FloatToJson(v.y)}); }

nlohmann::json ToJson(Vec3 v) {
    return nlohmann::json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
}

nlohmann::json ToJson(Color c) {
    return nlohmann::json::array({FloatToJson(c.r), FloatToJson(c.g), FloatToJson(c.b), FloatToJson(c.a)});
}

std::string DescribeJson(const nlohmann::json& value) {
    constexpr size_t kMax = 40;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
    return text;
}

}  // namespace engine
