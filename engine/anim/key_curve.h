// How an animation key moves on to the next one: along one of the tween library's eases, or held
// (stepped).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/ease.h"

namespace engine {

/// The curve from one key to the next, stored on the earlier key.
struct KeyCurve {
    Ease ease = Ease::Linear;
    /// Holds the key's value until the next key.
    bool stepped = false;
};

/// Progress along `curve` for linear progress `t` in [0, 1]; a stepped curve gives 0 below 1.
inline float EvaluateKeyCurve(KeyCurve curve, float t) {
    if (curve.stepped) return t < 1 ? 0.0f : 1.0f;
    return EvaluateEase(curve.ease, t);
}

/// "Stepped" or an ease's member name ("InOutSine"); none for anything else.
std::optional<KeyCurve> ParseKeyCurve(std::string_view name);
/// Every name ParseKeyCurve accepts, comma-separated, for error lines.
std::string KeyCurveNames();

}  // namespace engine
