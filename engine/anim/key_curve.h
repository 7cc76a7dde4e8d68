// How an animation key moves on to the next one: linear, held (stepped) or eased.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/fields.h"

namespace engine {

/// The curve from one key to the next, stored on the earlier key.
enum class KeyCurve : uint8_t {
    Linear,
    Stepped,  ///< holds the key's value until the next key
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
};

template <>
struct EnumNames<KeyCurve> {
    static constexpr std::pair<int, const char*> kNames[] = {
        {0, "Linear"},   {1, "Stepped"},  {2, "InQuad"},  {3, "OutQuad"},  {4, "InOutQuad"}, {5, "InCubic"},
        {6, "OutCubic"}, {7, "InOutCubic"}, {8, "InSine"}, {9, "OutSine"}, {10, "InOutSine"},
    };
};

/// Eased progress for linear progress `t` in [0, 1]: exactly 0 at 0 and 1 at 1; Stepped gives 0
/// below 1. `t` outside [0, 1] is clamped.
float EvaluateKeyCurve(KeyCurve curve, float t);

/// The curve with this member name ("InOutSine"), or none.
std::optional<KeyCurve> ParseKeyCurve(std::string_view name);

}  // namespace engine
