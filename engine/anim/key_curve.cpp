#include "engine/anim/key_curve.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

float EvaluateKeyCurve(KeyCurve curve, float t) {
    t = Clamp01(t);
    switch (curve) {
        case KeyCurve::Linear: return t;
        case KeyCurve::Stepped: return t < 1 ? 0.0f : 1.0f;
        case KeyCurve::InQuad: return t * t;
        case KeyCurve::OutQuad: return t * (2 - t);
        case KeyCurve::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case KeyCurve::InCubic: return t * t * t;
        case KeyCurve::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case KeyCurve::InOutCubic: {
            const float u = 1 - t;
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
        case KeyCurve::InSine: return t >= 1 ? 1.0f : 1 - std::cos(t * kPi * 0.5f);
        case KeyCurve::OutSine: return t >= 1 ? 1.0f : std::sin(t * kPi * 0.5f);
        case KeyCurve::InOutSine: return t >= 1 ? 1.0f : 0.5f * (1 - std::cos(t * kPi));
    }
    return t;
}

std::optional<KeyCurve> ParseKeyCurve(std::string_view name) {
    for (const auto& [value, member] : EnumNames<KeyCurve>::kNames) {
        if (name == member) return static_cast<KeyCurve>(value);
    }
    return std::nullopt;
}

}  // namespace engine
