/*
 * Writes floats, vectors and colours as JSON values, reads hex colour strings, and shortens a JSON
 * value to text that an error line can quote. The ToJson overloads send each component through
 * FloatToJson, so the numbers in a vector or colour get the same short form as a lone float.
 * DescribeJson gives an empty string to the recursive DescribeInto, which stops adding entries
 * once the text is over the limit, and then trims the result.
 */
#include "engine/assets/json_values.h"

#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseHexColor(std::string_view s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Pass c reads the two digits at 1 + 2c: seven characters give c = 0 to 2 and leave alpha at
    // 1, nine give c = 3 as well. "80" becomes 8 * 16 + 0 = 128, or about 0.502.
    for (size_t c = 0; c * 2 + 1 < s.size(); ++c) {
        const int hi = HexDigit(s[1 + c * 2]), lo = HexDigit(s[2 + c * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

nlohmann::json FloatToJson(float value) {
    char buf[32];
    // The float overload yields the fewest digits that identify the float, and strtod then reads
    // those digits as a double. One byte is held back for the terminator strtod needs.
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

namespace {

/// Appends `value` as compact JSON until `out` passes `limit` bytes; the rest is never visited, so a
/// huge or deeply nested value costs no more than a small one.
void DescribeInto(const nlohmann::json& value, std::string& out, size_t limit) {
    using nlohmann::json;
    if (out.size() > limit) return;
    auto quoted = [&](std::string_view text) {
        // Cut before quoting: the quoted form of a long text is as long as the text.
        const std::string cut(text.substr(0, limit - std::min(limit, out.size()) + 1));
        // The cut may split a multi-byte UTF-8 character, on which a strict dump would throw, so
        // broken bytes are replaced instead.
        out += json(cut).dump(-1, ' ', false, json::error_handler_t::replace);
    };
    switch (value.type()) {
        case json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end() && out.size() <= limit; ++it) {
                if (!first) out += ',';
                first = false;
                quoted(it.key());
                out += ':';
                DescribeInto(*it, out, limit);
            }
            out += '}';
            break;
        }
        case json::value_t::array: {
            out += '[';
            for (size_t i = 0; i < value.size() && out.size() <= limit; ++i) {
                if (i > 0) out += ',';
                DescribeInto(value[i], out, limit);
            }
            out += ']';
            break;
        }
        case json::value_t::string: quoted(value.get_ref<const std::string&>()); break;
        default: out += value.dump(); break;
    }
}

}  // namespace

std::string DescribeJson(const nlohmann::json& value) {
    constexpr size_t kMax = 40;
    std::string text;
    DescribeInto(value, text, kMax);
    // 37 bytes plus the three dots make exactly 40.
    if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
    return text;
}

}  // namespace engine
