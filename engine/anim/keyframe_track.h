// A list of timed keys for one animated property, sampled at any time without allocating.
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/key_curve.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0;  ///< seconds from the start of the animation
    T value{};
    KeyCurve curve{};  ///< from this key to the next
};

namespace detail {
inline float BlendKeys(float a, float b, float t) { return Lerp(a, b, t); }
inline Vec2 BlendKeys(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Vec3 BlendKeys(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline Color BlendKeys(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
}  // namespace detail

/// Keys in time order. Numeric values blend along the earlier key's curve; integer values (indices
/// of sprites, attachments) always hold until the next key.
template <class T>
class KeyframeTrack {
public:
    bool empty() const { return keys_.empty(); }
    size_t size() const { return keys_.size(); }
    const Keyframe<T>& operator[](size_t i) const { return keys_[i]; }
    /// Time of the last key; 0 when empty.
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    /// Adds a key after the others. Fails, with `error` set, on a negative time or one before the
    /// previous key's; two keys may share a time (a jump).
    bool Append(const Keyframe<T>& key, std::string& error) {
        if (!(key.time >= 0)) {
            error = "key time must be at least 0";
            return false;
        }
        if (!keys_.empty() && key.time < keys_.back().time) {
            error = "key times must not decrease";
            return false;
        }
        keys_.push_back(key);
        return true;
    }

    /// The value at `time` seconds: the first key's before it, the last key's after it. Must not be empty.
    T Sample(float time) const {
        // The first key later than `time`; the one before it is in effect.
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe<T>& k) { return t < k.time; });
        if (next == keys_.begin()) return keys_.front().value;
        if (next == keys_.end()) return keys_.back().value;
        const Keyframe<T>& a = *(next - 1);
        if constexpr (std::is_integral_v<T>) {
            return a.value;
        } else {
            const float span = next->time - a.time;
            const float eased = EvaluateKeyCurve(a.curve, (time - a.time) / span);
            return detail::BlendKeys(a.value, next->value, eased);
        }
    }

private:
    std::vector<Keyframe<T>> keys_;
};

}  // namespace engine
