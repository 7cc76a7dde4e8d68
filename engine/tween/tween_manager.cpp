/*
 * Fills pool slots with new tweens, finds running ones by key and moves them on once a frame. A
 * creation method writes the end value and duration into a slot's TweenState and returns a handle
 * of slot and serial; the start value is read later, when the tween starts. Bulk control goes
 * through ForEachMatch, which filters the slots and lets a small lambda act on each match.
 * AfterUpdate frees tweens whose target is gone and passes those that are due to StepEntry. Both
 * hold a BusyScope, because callbacks may release or create tweens during the walk.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_step.h"

namespace engine {

using detail::TweenKind;
using detail::TweenPool;
using detail::TweenState;

TweenManager::TweenManager() : pool_(std::make_unique<TweenPool>()) {}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().GetSystem<TweenManager>() : nullptr;
}

TweenManager& TweenManager::Get() {
    TweenManager* m = Find();
    if (!m) {
        Log::Error("TweenManager: no tween system in the current runtime (add it with AddSystem)");
        std::abort();
    }
    return *m;
}

// The serial ties the handle to this one use of the slot: Release sets it to 0 and the next
// Allocate writes a new one, so an old handle stops matching.
TweenHandle TweenManager::MakeHandle(uint32_t slot) { return TweenHandle(slot, pool_->state(slot).serial); }

TweenHandle TweenManager::CreateTransform(TweenKind kind, Object& target, const float* to, float duration) {
    const uint32_t i = pool_->Allocate(kind);
    TweenState& s = pool_->state(i);
    s.target = target.handleId();
    // A raw pointer kept beside the id: it may be used only after `target` has been resolved, as
    // ApplyTween does before each write.
    s.object = &target;
    s.duration = std::max(duration, 0.0f);
    std::copy(to, to + 4, s.to);
    return MakeHandle(i);
}

TweenHandle TweenManager::Move(Object& target, Vec3 to, float duration) {
    const float v[4] = {to.x, to.y, to.z, 0};
    return CreateTransform(TweenKind::Position, target, v, duration);
}

TweenHandle TweenManager::MoveLocal(Object& target, Vec3 to, float duration) {
    const float v[4] = {to.x, to.y, to.z, 0};
    return CreateTransform(TweenKind::LocalPosition, target, v, duration);
}

TweenHandle TweenManager::MoveX(Object& target, float x, float duration) {
    const float v[4] = {x, 0, 0, 0};
    return CreateTransform(TweenKind::PositionX, target, v, duration);
}

TweenHandle TweenManager::MoveY(Object& target, float y, float duration) {
    const float v[4] = {y, 0, 0, 0};
    return CreateTransform(TweenKind::PositionY, target, v, duration);
}

TweenHandle TweenManager::Scale(Object& target, Vec3 to, float duration) {
    const float v[4] = {to.x, to.y, to.z, 0};
    return CreateTransform(TweenKind::LocalScale, target, v, duration);
}

TweenHandle TweenManager::Rotate(Object& target, float degrees, float duration, RotateMode mode) {
    const float v[4] = {degrees, 0, 0, 0};
    TweenHandle h = CreateTransform(TweenKind::Rotation, target, v, duration);
    // Only stored here, because the start angle is unknown until the tween starts; StartEntry then
    // shifts the end angle to the near side.
    pool_->state(h.slot()).shortest = mode == RotateMode::Shortest;
    return h;
}

TweenHandle TweenManager::RotateLocal(Object& target, float degrees, float duration, RotateMode mode) {
    const float v[4] = {degrees, 0, 0, 0};
    TweenHandle h = CreateTransform(TweenKind::LocalRotation, target, v, duration);
    pool_->state(h.slot()).shortest = mode == RotateMode::Shortest;
    return h;
}

TweenHandle TweenManager::CreateColor(const Component& owner, ITweenColorTarget& target, bool alphaOnly, Color to,
                                      float duration) {
    // Generation 0 counts as "no target" in the later checks, so such a tween would outlive its
    // component and keep a dangling pointer. The caller gets an empty handle instead.
    if (owner.handleId().generation == 0) {
        Log::Warning("TweenManager: a colour tween needs a component attached to an object");
        return {};
    }
    const uint32_t i = pool_->Allocate(alphaOnly ? TweenKind::Alpha : TweenKind::Color);
    TweenState& s = pool_->state(i);
    s.target = owner.handleId();
    // Stored as the ITweenColorTarget pointer, which can differ from the component's address under
    // multiple inheritance, so it must be cast back to that same type.
    s.object = &target;
    s.duration = std::max(duration, 0.0f);
    if (alphaOnly) {
        s.to[0] = to.a;
    } else {
        s.to[0] = to.r;
        s.to[1] = to.g;
        s.to[2] = to.b;
        s.to[3] = to.a;
    }
    return MakeHandle(i);
}

// With no target the generation stays 0, so the checks for a destroyed target pass it over;
// whatever the two functions capture must live until the tween ends or is killed.
TweenHandle TweenManager::Value(std::function<float()> getter, std::function<void(float)> setter, float to,
                                float duration) {
    const uint32_t i = pool_->Allocate(TweenKind::Value);
    TweenState& s = pool_->state(i);
    s.duration = std::max(duration, 0.0f);
    s.to[0] = to;
    pool_->extras(i).getter = std::move(getter);
    pool_->extras(i).setter = std::move(setter);
    return MakeHandle(i);
}

SequenceHandle TweenManager::Sequence() {
    const uint32_t i = pool_->Allocate(TweenKind::Sequence);
    return SequenceHandle(i, pool_->state(i).serial);
}

template <class Fn>
int TweenManager::ForEachMatch(const TweenKey* key, Fn&& fn) {
    TweenPool::BusyScope busy(*pool_);
    int count = 0;
    // Completion callbacks may create tweens that match too; those are newer than the call and stay.
    const uint32_t newest = pool_->newestSerial();
    for (uint32_t i = 0, n = pool_->size(); i < n; ++i) {
        if (!pool_->IsLiveTopLevel(i) || (key && !pool_->Matches(i, *key))) continue;
        // The signed difference keeps the order when serials wrap: with newest 0xFFFFFFFF, a tween
        // created during the walk gets serial 1, the difference is 2 and it is skipped. Such a
        // tween can sit below `n` when it reuses a free slot.
        if (static_cast<int32_t>(pool_->state(i).serial - newest) > 0) continue;
        if (fn(i)) ++count;
    }
    return count;
}

bool TweenManager::KillSlot(uint32_t slot, bool complete) {
    if (complete) {
        detail::CompleteEntry(*pool_, slot);
    } else {
        pool_->Release(slot);
    }
    return true;
}

int TweenManager::Kill(const TweenKey& key, bool complete) {
    return ForEachMatch(&key, [&](uint32_t i) { return KillSlot(i, complete); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatch(nullptr, [&](uint32_t i) { return KillSlot(i, complete); });
}

int TweenManager::Pause(const TweenKey& key) {
    // exchange returns the old flag, so a tween that was already paused is not counted.
    return ForEachMatch(&key, [&](uint32_t i) { return !std::exchange(pool_->state(i).paused, true); });
}

int TweenManager::Resume(const TweenKey& key) {
    return ForEachMatch(&key, [&](uint32_t i) { return std::exchange(pool_->state(i).paused, false); });
}

int TweenManager::TogglePause(const TweenKey& key) {
    return ForEachMatch(&key, [&](uint32_t i) {
        pool_->state(i).paused = !pool_->state(i).paused;
        return true;
    });
}

bool TweenManager::IsTweening(const TweenKey& key, bool playingOnly) const {
    for (uint32_t i = 0, n = pool_->size(); i < n; ++i) {
        if (pool_->IsLiveTopLevel(i) && pool_->Matches(i, key) && !(playingOnly && pool_->state(i).paused)) {
            return true;
        }
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    size_t count = 0;
    for (uint32_t i = 0, n = pool_->size(); i < n; ++i) count += pool_->IsLiveTopLevel(i) ? 1 : 0;
    return count;
}

size_t TweenManager::slotCount() const { return pool_->size(); }

void TweenManager::AfterUpdate() {
    TweenPool& pool = *pool_;
    TweenPool::BusyScope busy(pool);
    const int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens created meanwhile by callbacks land beyond `n` or carry this frame: both wait a frame.
    for (uint32_t i = 0, n = pool.size(); i < n; ++i) {
        const TweenState& s = pool.state(i);
        if (s.serial == 0 || s.parent != detail::kNoSlot) continue;
        // Comes before the pause check so that a paused tween is also freed when its target is
        // destroyed.
        if (s.target.generation != 0 && !HandleRegistry::Resolve(s.target)) {
            pool.Release(i);
            continue;
        }
        if (s.paused || s.createdFrame == frame) continue;
        const double dt = s.unscaled ? unscaled : scaled;
        // A delta of 0 does nothing at all: no start and no update callback, even for a tween
        // without a delay.
        if (dt > 0) detail::StepEntry(pool, i, dt);
    }
}

}  // namespace engine
