// Ease curves: pure functions mapping a tween's linear progress to its eased progress.
#pragma once

#include <cstdint>

namespace engine {

/// The shape of a tween's progress. A tween that sets none uses `Ease::OutQuad` (kDefaultEase).
enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The ease of every tween that does not set its own.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress `t` in [0, 1]. Every curve gives exactly 0 at 0 and 1 at 1;
/// Back and Elastic leave [0, 1] in between. Values of `t` outside [0, 1] are clamped.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
