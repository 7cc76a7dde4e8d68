// Storage of the tween library (internal): flat slots reused through a free list. The state read
// every step sits in one dense vector; callbacks, ids and sequence timelines sit apart in a deque,
// whose elements never move, so a running callback survives the creation of new tweens.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class TweenKey;

namespace detail {

inline constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();
/// Seconds: summed float frame deltas may fall short of an exact end by this much, and an end this
/// close counts as reached, so a 0.5 s tween ends on exactly the 30th frame of 1/60 s.
inline constexpr double kTimeEpsilon = 1e-5;

enum class TweenKind : uint8_t {
    Position,       ///< world position, 3 values
    LocalPosition,  ///< 3 values
    PositionX,      ///< world x only
    PositionY,      ///< world y only
    LocalScale,     ///< 3 values
    Rotation,       ///< world degrees about z
    LocalRotation,
    Color,          ///< r, g, b, a of an ITweenColorTarget
    Alpha,          ///< a of an ITweenColorTarget
    Value,          ///< a float through getter and setter
    Sequence,
};

/// Which callbacks a tween has, kept with the hot state so a step without any never reads the rest.
enum CallbackBits : uint8_t { kHasOnUpdate = 1, kHasOnStepComplete = 2, kHasOnComplete = 4 };

struct TweenState {
    uint32_t serial = 0;        ///< 0: the slot is free
    uint32_t parent = kNoSlot;  ///< the sequence that owns this tween
    TweenKind kind = TweenKind::Value;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool started = false;     ///< the delay is over and the start value was read
    bool paused = false;
    bool unscaled = false;
    bool shortest = false;    ///< rotations: turn the short way
    bool completing = false;  ///< its completion callback is running
    uint8_t callbacks = 0;    ///< CallbackBits
    int32_t loops = 1;        ///< < 0: forever
    int64_t loopsDone = 0;    ///< loops completed as of the last step
    HandleRegistry::Id target{};  ///< generation 0: none
    void* object = nullptr;       ///< Object* or ITweenColorTarget*, valid while `target` resolves
    double duration = 0;  ///< seconds of one loop; a sequence: its timeline
    double invDuration = 0;  ///< 1 / duration, set when it starts (the duration is fixed by then)
    double delay = 0;
    double elapsed = 0;   ///< seconds advanced, the delay included
    int64_t createdFrame = 0;
    float from[4]{};
    float to[4]{};
};

/// One entry of a sequence's timeline: a tween, or a callback when `tween` is kNoSlot.
struct SequenceItem {
    double start = 0;   ///< seconds into the timeline, the tween's delay included
    double length = 0;  ///< the tween's duration times its loops
    uint32_t tween = kNoSlot;
    std::function<void()> callback;
};

struct TweenExtras {
    enum class IdKind : uint8_t { None, Int, String };

    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<float()> getter;
    std::function<void(float)> setter;
    IdKind idKind = IdKind::None;
    int intId = 0;
    std::string stringId;
    bool explicitTarget = false;
    std::vector<SequenceItem> items;  ///< sorted by start, insertion order among equals
    double lastPlaced = 0;            ///< where the last added item was placed (for Join)
};

class TweenPool {
public:
    /// A cleared slot with a fresh serial, created in the current frame.
    uint32_t Allocate(TweenKind kind);
    /// Frees a tween or a sequence with its tweens. Handles read as none at once; the slot is cleared
    /// and reused only once no callback runs.
    void Release(uint32_t i);

    uint32_t size() const { return static_cast<uint32_t>(states_.size()); }
    TweenState& state(uint32_t i) { return states_[i]; }
    const TweenState& state(uint32_t i) const { return states_[i]; }
    TweenExtras& extras(uint32_t i) { return extras_[i]; }
    const TweenExtras& extras(uint32_t i) const { return extras_[i]; }

    /// The slot of a handle, or nullptr once its tween is gone.
    TweenState* Find(uint32_t index, uint32_t serial) {
        return index < states_.size() && serial != 0 && states_[index].serial == serial ? &states_[index]
                                                                                         : nullptr;
    }
    bool IsAlive(uint32_t index, uint32_t serial) const {
        return index < states_.size() && serial != 0 && states_[index].serial == serial;
    }
    /// A live tween or sequence that runs by itself (not inside a sequence) and whose target, if it
    /// has one, still exists.
    bool IsLiveTopLevel(uint32_t i) const;
    bool Matches(uint32_t i, const TweenKey& key) const;
    /// The serial of the latest allocation; serials grow by one (modulo 2^32, skipping 0).
    static uint32_t newestSerial() { return nextSerial_; }

    /// Open while callbacks may run: released slots wait until the outermost scope closes.
    class BusyScope {
    public:
        explicit BusyScope(TweenPool& pool) : pool_(pool) { ++pool_.busy_; }
        ~BusyScope() {
            if (--pool_.busy_ == 0) pool_.Recycle();
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenPool& pool_;
    };

private:
    void Recycle();

    std::vector<TweenState> states_;
    std::deque<TweenExtras> extras_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> retired_;  ///< released while busy
    int busy_ = 0;
    /// Shared by every pool so a handle kept from an earlier runtime never matches a new tween.
    static inline uint32_t nextSerial_ = 0;
};

}  // namespace detail
}  // namespace engine
