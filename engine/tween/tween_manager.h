// The tween system: creates tweens and sequences, finds them by target or id, and advances them
// once a frame after the routines. Add it once per runtime:
//
//   runtime.AddSystem(std::make_unique<TweenManager>());
//   Tweens().MoveY(*item, y + 0.5f, 0.5f).SetLoops(-1, LoopType::Yoyo);
//
// Timing: a tween created in a frame first advances in the next frame, as a routine's wait does, so a
// 0.5 s tween created before frame 1 (or during frame 0) shows its end value in frame 30 of 1/60 s.
// The start ("from") value is read when its delay is over. Unless set, the ease is `Ease::OutQuad`,
// one loop, no delay, scaled time. A tween whose target is destroyed stops silently, without its
// completion; queries never report it. Callbacks may create, pause and kill tweens, their own
// included. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_color_target.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_key.h"

namespace engine {

class Object;

namespace detail {
class TweenPool;
enum class TweenKind : uint8_t;
}  // namespace detail

/// How a rotation tween reaches its angle.
enum class RotateMode : uint8_t {
    Shortest,  ///< the short way round: at most 180 degrees (from 0 to 270 turns -90)
    Full,      ///< exactly from the start angle to the given one (from 0 to 720 turns twice)
};

class TweenManager final : public System {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The current runtime's tween system. A missing one is a programming error: logged, then abort.
    static TweenManager& Get();
    /// The current runtime's tween system, or nullptr.
    static TweenManager* Find();

    // Creation. Durations are seconds (a negative one counts as 0). Every tween but a value tween
    // targets an object or a component and dies with it.

    /// World position (all three coordinates).
    TweenHandle Move(Object& target, Vec3 to, float duration);
    TweenHandle MoveLocal(Object& target, Vec3 to, float duration);
    /// World x or y only; the other coordinates stay free for others to change.
    TweenHandle MoveX(Object& target, float x, float duration);
    TweenHandle MoveY(Object& target, float y, float duration);
    /// Local scale.
    TweenHandle Scale(Object& target, Vec3 to, float duration);
    /// World rotation in degrees counter-clockwise about z.
    TweenHandle Rotate(Object& target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    TweenHandle RotateLocal(Object& target, float degrees, float duration,
                            RotateMode mode = RotateMode::Shortest);
    /// Opacity (alpha only) of a component that implements ITweenColorTarget.
    template <class T>
    TweenHandle Fade(T& target, float alpha, float duration) {
        return CreateColor(CheckColorTarget(target), target, true, Color{0, 0, 0, alpha}, duration);
    }
    /// Colour, alpha included, of a component that implements ITweenColorTarget.
    template <class T>
    TweenHandle Tint(T& target, Color to, float duration) {
        return CreateColor(CheckColorTarget(target), target, false, to, duration);
    }
    /// A float read once through `getter` when the tween starts and written through `setter` every
    /// step. It has no target unless SetTarget gives one.
    TweenHandle Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    /// An empty sequence to fill with Append, Join, Insert and the like.
    SequenceHandle Sequence();

    // Control, of tweens and sequences that run by themselves (not those inside a sequence). Each
    // returns how many it acted on.

    /// `complete`: each jumps to its end (of the current loop when it loops forever) and fires its
    /// completion first.
    int Kill(const TweenKey& key, bool complete = false);
    int KillAll(bool complete = false);
    int Pause(const TweenKey& key);
    int Resume(const TweenKey& key);
    /// Pauses the playing ones and resumes the paused ones.
    int TogglePause(const TweenKey& key);
    /// Whether any matches; `playingOnly` leaves out the paused ones.
    bool IsTweening(const TweenKey& key, bool playingOnly = false) const;
    /// Tweens and sequences that run by themselves, paused and waiting ones included.
    size_t ActiveCount() const;
    /// Storage slots in use or free: stays flat when tweens come and go.
    size_t slotCount() const;

    /// Step 4 of the frame: advances every tween by this frame's delta (or unscaled delta).
    void AfterUpdate() override;

private:
    friend class detail::TweenRef;

    template <class T>
    static const Component& CheckColorTarget(const T& target) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<ITweenColorTarget, T>,
                      "colour tweens need a component that implements ITweenColorTarget");
        return target;
    }
    TweenHandle CreateTransform(detail::TweenKind kind, Object& target, const float* to, float duration);
    TweenHandle CreateColor(const Component& owner, ITweenColorTarget& target, bool alphaOnly, Color to,
                            float duration);
    TweenHandle MakeHandle(uint32_t slot);
    bool KillSlot(uint32_t slot, bool complete);
    /// Calls fn(slot) for every top-level tween matching `key`.
    template <class Fn>
    int ForEachMatch(const TweenKey* key, Fn&& fn);

    std::unique_ptr<detail::TweenPool> pool_;
};

/// The current runtime's tween system (TweenManager::Get()).
inline TweenManager& Tweens() { return TweenManager::Get(); }

}  // namespace engine
