/*
 * Turns calls on weak handles into changes to the tween's slot in the pool. A call first finds the
 * current pool and checks slot and serial, so a handle whose tween is gone changes nothing.
 * Settings are then written to the slot's state or to its extras, which hold ids and callbacks.
 * Calls that would alter the place or life of a tween inside a sequence are refused with a
 * warning, while SequenceHandle's adding calls check both handles before passing bare slot numbers
 * on.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_sequence.h"
#include "engine/tween/tween_step.h"

namespace engine {
namespace detail {
namespace {

// A tween inside a sequence is played by it: its place and its life are the sequence's.
bool Placeable(const TweenState& s, const char* call) {
    if (s.parent == kNoSlot) return true;
    Log::Warning(std::string("Tween: ") + call + " ignored on a tween inside a sequence");
    return false;
}

}  // namespace

// Looked up on every call instead of being kept in the handle, so a handle that outlives the
// manager gets nullptr here and not a dangling pointer.
TweenPool* TweenRef::Pool() {
    TweenManager* m = TweenManager::Find();
    return m ? m->pool_.get() : nullptr;
}

TweenState* TweenRef::State() const {
    TweenPool* pool = Pool();
    return pool ? pool->Find(index_, serial_) : nullptr;
}

bool TweenRef::IsActive() const {
    TweenPool* pool = Pool();
    if (!pool || !pool->IsAlive(index_, serial_)) return false;
    const TweenState& s = pool->state(index_);
    // A tween inside a sequence has no top-level life of its own, so the sequence's slot is asked
    // instead.
    const uint32_t top = s.parent == kNoSlot ? index_ : s.parent;
    return pool->IsLiveTopLevel(top);
}

bool TweenRef::IsPlaying() const {
    const TweenState* s = State();
    if (!s || !IsActive()) return false;
    // For a tween inside a sequence the sequence's flag counts, as Pause and Resume refuse to
    // touch the tween's own.
    return !(s->parent == kNoSlot ? s->paused : Pool()->state(s->parent).paused);
}

void TweenRef::Kill(bool complete) const {
    TweenPool* pool = Pool();
    // The order matters: the slot may be read by Placeable only once the serial has shown that it
    // still belongs to this handle.
    if (!pool || !pool->IsAlive(index_, serial_) || !Placeable(pool->state(index_), "Kill")) return;
    TweenPool::BusyScope busy(*pool);
    if (complete) {
        CompleteEntry(*pool, index_);
    } else {
        pool->Release(index_);
    }
}

void TweenRef::Pause() const {
    if (TweenState* s = State(); s && Placeable(*s, "Pause")) s->paused = true;
}

void TweenRef::Resume() const {
    if (TweenState* s = State(); s && Placeable(*s, "Resume")) s->paused = false;
}

float TweenRef::Duration() const {
    const TweenState* s = State();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

void TweenRef::ApplyDelay(float seconds) const {
    if (TweenState* s = State(); s && Placeable(*s, "SetDelay")) s->delay = std::max(seconds, 0.0f);
}

void TweenRef::ApplyLoops(int loops, LoopType type) const {
    TweenState* s = State();
    if (!s || !Placeable(*s, "SetLoops")) return;
    // Any negative count means forever and is stored as -1; 0 is raised to 1. So -5 becomes -1, 0
    // becomes 1 and 3 stays 3.
    s->loops = loops < 0 ? -1 : std::max(loops, 1);
    s->loopType = type;
}

void TweenRef::ApplyUnscaled(bool unscaled) const {
    // No Placeable check here: the flag is stored without a warning for a tween inside a sequence
    // too.
    if (TweenState* s = State()) s->unscaled = unscaled;
}

void TweenRef::ApplyId(int id) const {
    if (!State()) return;
    TweenExtras& x = Pool()->extras(index_);
    // A tween carries one id at a time, and idKind tells which field holds it. Setting an int id
    // drops the string; setting a string id leaves the old intId behind, so read idKind first.
    x.idKind = TweenExtras::IdKind::Int;
    x.intId = id;
    x.stringId.clear();
}

void TweenRef::ApplyId(std::string_view id) const {
    if (!State()) return;
    TweenExtras& x = Pool()->extras(index_);
    x.idKind = TweenExtras::IdKind::String;
    x.stringId.assign(id);
}

namespace {
void SetTargetId(TweenPool& pool, uint32_t i, HandleRegistry::Id id) {
    TweenState& s = pool.state(i);
    // Tweens of other kinds keep the target they already have, and the call ends with just a
    // warning.
    if (s.kind != TweenKind::Value && s.kind != TweenKind::Sequence) {
        Log::Warning("Tween: only value tweens and sequences take a target of their own");
        return;
    }
    s.target = id;
    // Marks the target as set by the caller, because a sequence otherwise takes its target from
    // its first tween that has one.
    pool.extras(i).explicitTarget = true;
}
}  // namespace

void TweenRef::ApplyTarget(const Object& target) const {
    if (State()) SetTargetId(*Pool(), index_, target.handleId());
}

void TweenRef::ApplyTarget(const Component& target) const {
    if (State()) SetTargetId(*Pool(), index_, target.handleId());
}

namespace {
// Stores one callback and keeps its bit in step, so the bit is set exactly when the stored
// function is not empty. A new function replaces the old one, and an empty one clears it: with
// callbacks 5 and bit 4, it leaves 1.
void SetCallback(TweenPool& pool, TweenState& s, uint32_t i, std::function<void()> TweenExtras::*member,
                 uint8_t bit, std::function<void()> fn) {
    // Must come before the move below, after which fn can no longer be tested.
    s.callbacks = static_cast<uint8_t>(fn ? s.callbacks | bit : s.callbacks & ~bit);
    pool.extras(i).*member = std::move(fn);
}
}  // namespace

void TweenRef::ApplyOnComplete(std::function<void()> fn) const {
    if (TweenState* s = State()) {
        SetCallback(*Pool(), *s, index_, &TweenExtras::onComplete, kHasOnComplete, std::move(fn));
    }
}

void TweenRef::ApplyOnUpdate(std::function<void()> fn) const {
    if (TweenState* s = State()) {
        SetCallback(*Pool(), *s, index_, &TweenExtras::onUpdate, kHasOnUpdate, std::move(fn));
    }
}

void TweenRef::ApplyOnStepComplete(std::function<void()> fn) const {
    if (TweenState* s = State()) {
        SetCallback(*Pool(), *s, index_, &TweenExtras::onStepComplete, kHasOnStepComplete, std::move(fn));
    }
}

}  // namespace detail

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // Ignored without a warning on a sequence; a tween already inside one still takes a new curve.
    if (detail::TweenState* s = State(); s && s->kind != detail::TweenKind::Sequence) s->ease = ease;
    return *this;
}

// Both handles alive, or a warning: adding to a finished sequence, or a finished tween, is a mistake.
detail::TweenPool* SequenceHandle::ForAdding(const TweenHandle* tween) const {
    detail::TweenPool* pool = Pool();
    // The sequence is checked first; tween is nullptr for intervals and callbacks, which have no
    // second handle to check.
    if (!pool || !pool->IsAlive(index_, serial_) || (tween && !pool->IsAlive(tween->slot(), tween->serial()))) {
        Log::Warning("Tween sequence: the sequence or the tween added to it no longer exists");
        return nullptr;
    }
    return pool;
}

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    // When the check fails the handle is still returned, so the rest of the chain runs and each
    // later adding call logs its own warning.
    if (auto* pool = ForAdding(&tween)) AddTween(*pool, index_, tween.slot(), detail::Placement::End, 0);
    return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    if (auto* pool = ForAdding(&tween)) AddTween(*pool, index_, tween.slot(), detail::Placement::WithLast, 0);
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, TweenHandle tween) const {
    if (auto* pool = ForAdding(&tween)) AddTween(*pool, index_, tween.slot(), detail::Placement::At, atSeconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto* pool = ForAdding(nullptr)) AddInterval(*pool, index_, seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
    // If the sequence is gone, fn is dropped without being called.
    if (auto* pool = ForAdding(nullptr)) AddCallback(*pool, index_, detail::Placement::End, 0, std::move(fn));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, std::function<void()> fn) const {
    if (auto* pool = ForAdding(nullptr)) {
        AddCallback(*pool, index_, detail::Placement::At, atSeconds, std::move(fn));
    }
    return *this;
}

}  // namespace engine
