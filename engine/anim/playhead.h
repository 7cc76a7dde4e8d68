// The running time of one playing animation and how it wraps at the animation's end.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/fields.h"

namespace engine {

/// What happens at the end of an animation.
enum class WrapMode : uint8_t {
    Once,      ///< stops on the last frame
    Loop,      ///< starts again from the beginning
    PingPong,  ///< plays backwards to the beginning, then forwards again
};

template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<int, const char*> kNames[] = {{0, "Once"}, {1, "Loop"}, {2, "PingPong"}};
};

/// Seconds of animation played and where that falls within an animation of a given length.
///
/// A request shows the first frame (time 0) in the frame it is made: `Advance` skips a playhead
/// restarted since the last `Settle`, so a frame that starts an animation does not also move it on.
class Playhead {
public:
    void Restart() {
        time_ = 0;
        justStarted_ = true;
    }
    /// Moves on by `seconds` (scaled game time) unless restarted since the last Settle.
    void Advance(float seconds) {
        if (!justStarted_) time_ += seconds;
    }
    /// Ends the frame's evaluation: the next Advance moves.
    void Settle() { justStarted_ = false; }

    /// Seconds since the start, unwrapped.
    double time() const { return time_; }
    /// The time within [0, `length`] (seconds) that `mode` gives; 0 for a length of 0.
    float Wrapped(float length, WrapMode mode) const;
    /// Whether a Once animation of `length` seconds has played to its end.
    bool ReachedEnd(float length) const;

private:
    double time_ = 0;  ///< double, so a long loop keeps frame-exact times
    bool justStarted_ = true;
};

}  // namespace engine
