// Headless frame pacing: exactly 1/60 s of game time per frame, as fast as the CPU allows.
#pragma once

namespace engine::headless {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
/// A headless run ends by itself after this much game time.
inline constexpr long long kMaxFrames = 600LL * 60;

}  // namespace engine::headless
