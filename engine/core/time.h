// Game time: the frame's delta, scaled and unscaled, the time scale and the frame count.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
};

/// Read anywhere on the main thread; written only by the runtime at the start of each frame.
class Time {
public:
    /// Seconds of game time this frame: the unscaled delta times the time scale.
    static float deltaTime() { return s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    /// The physics step, seconds of game time.
    static constexpr float fixedDeltaTime() { return 1.0f / 60.0f; }
    /// Seconds of scaled game time since start.
    static double time() { return s_.time; }
    static double unscaledTime() { return s_.unscaledTime; }
    /// Wall-clock seconds since start (headless: equals unscaled time, so runs repeat exactly).
    static double realtimeSinceStartup() { return s_.realtime; }
    static float timeScale() { return s_.timeScale; }
    /// Clamped to >= 0; 0 freezes physics, tweens and waits in game time.
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return s_.frameCount; }
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }

    using State = TimeState;
    /// The runtime's access; tests reset it with `Time::Reset()`.
    static State& Mutable() { return s_; }
    static void Reset() { s_ = State{}; }

private:
    static inline State s_{};
};

}  // namespace engine
