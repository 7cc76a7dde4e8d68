// Weak handles to running tweens and sequences, with the fluent settings used right after creation:
//
//   Tweens().Move(*obj, to, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
//
// A handle is a slot index and a serial: once its tween completed or was killed it reads as none, and
// every call on it does nothing. Handles are cheap to copy and to keep.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/tween/ease.h"

namespace engine {

class Object;
class Component;
class TweenManager;

enum class LoopType : uint8_t {
    Restart,      ///< each loop starts again from the start value
    Yoyo,         ///< every other loop plays backwards
    Incremental,  ///< each loop adds the whole change again (a spin that never ends)
};

namespace detail {

struct TweenState;
class TweenPool;

/// What tween and sequence handles share.
class TweenRef {
public:
    constexpr TweenRef() = default;

    /// True while it waits on its delay, runs or is paused; false once completed or killed.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Stops it at once. `complete`: first jumps to the end (of the current loop when it loops
    /// forever) and fires the completion callback. Does nothing for a tween inside a sequence.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Resume() const;
    /// Seconds of one loop (a sequence: its whole timeline); 0 for none.
    float Duration() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenRef&) const = default;
    /// The storage slot and the serial that tell this tween apart from later users of the slot.
    uint32_t slot() const { return index_; }
    uint32_t serial() const { return serial_; }

protected:
    constexpr TweenRef(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}

    /// The manager of the current runtime, or nullptr.
    static TweenPool* Pool();
    /// The slot behind this handle, or nullptr when the tween is gone.
    TweenState* State() const;

    void ApplyDelay(float seconds) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyUnscaled(bool unscaled) const;
    void ApplyId(int id) const;
    void ApplyId(std::string_view id) const;
    void ApplyTarget(const Object& target) const;
    void ApplyTarget(const Component& target) const;
    void ApplyOnComplete(std::function<void()> fn) const;
    void ApplyOnUpdate(std::function<void()> fn) const;
    void ApplyOnStepComplete(std::function<void()> fn) const;

    uint32_t index_ = 0;
    uint32_t serial_ = 0;  ///< 0 means none
};

/// Settings shared by tweens and sequences; each returns the handle for chaining.
template <class Self>
class TweenSettings : public TweenRef {
public:
    constexpr TweenSettings() = default;

    /// Seconds to wait before starting (>= 0). The start value is read when the wait is over.
    /// Set it before adding a tween to a sequence: inside one it shifts the tween's place.
    Self SetDelay(float seconds) const { ApplyDelay(seconds); return self(); }
    /// `loops` runs in all (1: once, -1: forever). Inside a sequence a tween plays its loops finitely;
    /// set them before adding it.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const { ApplyLoops(loops, type); return self(); }
    /// true: advances by unscaled time, so it runs on at time scale 0.
    Self SetUpdate(bool unscaled) const { ApplyUnscaled(unscaled); return self(); }
    /// An id for Kill/Pause/Resume by id; a later SetId replaces it.
    Self SetId(int id) const { ApplyId(id); return self(); }
    Self SetId(std::string_view id) const { ApplyId(id); return self(); }
    /// The object a value tween or a sequence belongs to: it dies with it and is found by it.
    /// A sequence's target is otherwise the target of its first tween that has one.
    Self SetTarget(const Object& target) const { ApplyTarget(target); return self(); }
    Self SetTarget(const Component& target) const { ApplyTarget(target); return self(); }
    /// After the last loop ends (not when killed without `complete`).
    Self OnComplete(std::function<void()> fn) const { ApplyOnComplete(std::move(fn)); return self(); }
    /// After every step that changed the value.
    Self OnUpdate(std::function<void()> fn) const { ApplyOnUpdate(std::move(fn)); return self(); }
    /// After each loop ends, the last one included (not for a tween inside a sequence).
    Self OnStepComplete(std::function<void()> fn) const { ApplyOnStepComplete(std::move(fn)); return self(); }

protected:
    constexpr TweenSettings(uint32_t index, uint32_t serial) : TweenRef(index, serial) {}

private:
    Self self() const { return static_cast<const Self&>(*this); }
};

}  // namespace detail

/// A tween of one property from its value at the start to a target value.
class TweenHandle : public detail::TweenSettings<TweenHandle> {
public:
    constexpr TweenHandle() = default;
    /// The curve of its progress; the default is `Ease::OutQuad`.
    TweenHandle SetEase(Ease ease) const;

private:
    friend class TweenManager;
    constexpr TweenHandle(uint32_t index, uint32_t serial) : TweenSettings(index, serial) {}
};

/// A timeline of tweens, intervals and callbacks played as one. Build it in the frame it is created,
/// before it starts; a tween added to it is owned by it and no longer runs by itself.
class SequenceHandle : public detail::TweenSettings<SequenceHandle> {
public:
    constexpr SequenceHandle() = default;

    /// Places `tween` (plus its delay) at the end of the timeline.
    SequenceHandle Append(TweenHandle tween) const;
    /// Places `tween` (plus its delay) where the last added tween, interval or callback starts.
    SequenceHandle Join(TweenHandle tween) const;
    /// Places `tween` (plus its delay) at `atSeconds` from the start of the timeline.
    SequenceHandle Insert(float atSeconds, TweenHandle tween) const;
    /// Adds `seconds` of waiting at the end.
    SequenceHandle AppendInterval(float seconds) const;
    /// Calls `fn` when the timeline reaches its current end (played forwards only).
    SequenceHandle AppendCallback(std::function<void()> fn) const;
    SequenceHandle InsertCallback(float atSeconds, std::function<void()> fn) const;

private:
    friend class TweenManager;
    constexpr SequenceHandle(uint32_t index, uint32_t serial) : TweenSettings(index, serial) {}
    /// The pool when this sequence (and `tween`, if given) still exist; else a warning and nullptr.
    detail::TweenPool* ForAdding(const TweenHandle* tween) const;
};

}  // namespace engine
