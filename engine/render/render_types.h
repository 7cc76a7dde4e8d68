// Small value types of the rendering layer: 8-bit colours, integer rectangles and blend modes.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {

/// A colour as stored in images and vertices: straight (not premultiplied) alpha, 0..255 per channel.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

/// Rounds each channel of `c` (clamped to 0..1) to 0..255.
inline Rgba8 ToRgba8(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

inline Color ToColor(Rgba8 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

/// A rectangle in whole pixels, origin top-left.
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectI&) const = default;
};

/// How drawn pixels combine with what is already on screen.
enum class BlendMode {
    Alpha,     ///< ordinary transparency
    Additive,  ///< adds light: glows, sparks
};

template <>
struct EnumNames<BlendMode> {
    static constexpr std::array<std::pair<int, const char*>, 2> kNames{{
        {static_cast<int>(BlendMode::Alpha), "Alpha"},
        {static_cast<int>(BlendMode::Additive), "Additive"},
    }};
};

}  // namespace engine
