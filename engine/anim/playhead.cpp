#include "engine/anim/playhead.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
/// Headless frames are 1/60 s as a float, a hair more than 1/60; this keeps an end that falls on a
/// frame on that frame however the deltas round.
constexpr double kEndSlack = 1e-6;
}  // namespace

float Playhead::Wrapped(float length, WrapMode mode) const {
    if (length <= 0) return 0;
    const double len = length;
    switch (mode) {
        case WrapMode::Once: return static_cast<float>(std::min(time_, len));
        case WrapMode::Loop: return static_cast<float>(std::max(0.0, std::fmod(time_ + kEndSlack, len) - kEndSlack));
        case WrapMode::PingPong: {
            const double p = std::max(0.0, std::fmod(time_ + kEndSlack, 2 * len) - kEndSlack);
            return static_cast<float>(p <= len ? p : 2 * len - p);
        }
    }
    return 0;
}

bool Playhead::ReachedEnd(float length) const { return time_ + kEndSlack >= length; }

}  // namespace engine
