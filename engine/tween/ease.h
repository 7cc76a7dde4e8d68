// Ease curves: pure functions mapping a tween's linear progress to its eased progress.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/fields.h"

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

/// The member names, for data files that name an ease.
template <>
struct EnumNames<Ease> {
    static constexpr std::pair<int, const char*> kNames[] = {
        {0, "Linear"},     {1, "InQuad"},     {2, "OutQuad"},     {3, "InOutQuad"},     {4, "InCubic"},
        {5, "OutCubic"},   {6, "InOutCubic"}, {7, "InQuart"},     {8, "OutQuart"},      {9, "InOutQuart"},
        {10, "InQuint"},   {11, "OutQuint"},  {12, "InOutQuint"}, {13, "InSine"},       {14, "OutSine"},
        {15, "InOutSine"}, {16, "InExpo"},    {17, "OutExpo"},    {18, "InOutExpo"},    {19, "InCirc"},
        {20, "OutCirc"},   {21, "InOutCirc"}, {22, "InBack"},     {23, "OutBack"},      {24, "InOutBack"},
        {25, "InElastic"}, {26, "OutElastic"}, {27, "InOutElastic"}, {28, "InBounce"},  {29, "OutBounce"},
        {30, "InOutBounce"},
    };
};

/// The ease of every tween that does not set its own.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress `t` in [0, 1]. Every curve gives exactly 0 at 0 and 1 at 1;
/// Back and Elastic leave [0, 1] in between. Values of `t` outside [0, 1] are clamped.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
