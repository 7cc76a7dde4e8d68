// JSON text to a value, with every failure of the JSON library turned into one error line, and a
// nesting limit so that hostile text cannot exhaust the stack of the code that walks the value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Arrays and objects nested deeper than this are refused before parsing.
inline constexpr int kMaxJsonDepth = 256;

/// The value in `text`, or none with `error` set to "<label>: line L, column C (byte offset B):
/// <what is wrong>". Malformed text, numbers beyond a double (1e999), invalid UTF-8 and nesting past
/// kMaxJsonDepth are all errors; nothing is thrown. Nothing is logged.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string_view label, std::string& error);

}  // namespace engine
