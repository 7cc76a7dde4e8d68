/*
 * Keeps started coroutines in one list and resumes them as their waits end. Start takes over a
 * coroutine's frame and runs it to its first wait; Tick walks the list, lets Advance resume what
 * is ready, then destroys the frames marked stopped. Stop and StopAll just set that mark, because
 * a routine may stop itself while it runs and a running frame must not be destroyed.
 */
#include "engine/routine/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Object& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.activeInHierarchy()) {
        Log::Warning("Routine not started: object '" + owner.name() + "' is inactive");
        return 0;
    }
    // Until here the parameter owns the frame, so the early returns destroy it unrun; from now on
    // the entry owns it.
    Routine::Handle h = routine.Release();
    const RoutineId id = nextId_++;
    // Added before the first resume, so that a StopAll on the owner from inside the routine finds
    // it.
    entries_.push_back({id, owner.handle(), h, false});
    h.resume();
    // The vector may have grown while the routine ran; look the entry up again.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.id != id) continue;
        if (!h.done()) return e.stopped ? 0 : id;
        if (ticking_) {
            e.stopped = true;  // the tick's compaction reclaims it
        } else {
            h.destroy();
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return 0;
    }
    return 0;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.stopped = true;
    }
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (auto& e : entries_) {
        if (e.owner.id() == owner.handleId()) e.stopped = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const auto& e : entries_) {
        if (e.id == id) return !e.stopped && e.owner.IsAlive() && e.owner->activeInHierarchy();
    }
    return false;
}

size_t RoutineScheduler::activeCount() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e.stopped ? 0 : 1;
    return n;
}

bool RoutineScheduler::IsReady(const RoutineWait& w) {
    switch (w.kind) {
        case WaitKind::None: return true;
        case WaitKind::Frames: return Time::frameCount() >= w.frame;
        // Headless time advances in exact 1/60 steps; the epsilon absorbs double rounding.
        case WaitKind::Seconds: return Time::time() + 1e-9 >= w.until;
        case WaitKind::RealSeconds: return Time::unscaledTime() + 1e-9 >= w.until;
        case WaitKind::Until: return w.test(w.context);
        case WaitKind::Child: return false;
    }
    return true;
}

void RoutineScheduler::Advance(Routine::promise_type& top) {
    Routine::promise_type* leaf = &top;
    while (leaf->wait.kind == WaitKind::Child) leaf = static_cast<Routine::promise_type*>(leaf->wait.childPromise);
    // A wait begun in this frame is skipped even if its time has come: WaitSeconds(0) begun in
    // frame 10 resumes in frame 11 at the earliest.
    if (leaf->suspendedFrame == Time::frameCount() || !IsReady(leaf->wait)) return;
    // Cleared before the resume, because the coroutine stores its next wait here while it runs.
    leaf->wait = {};
    auto h = Routine::Handle::from_promise(*leaf);
    h.resume();
    // A finished child hands control back to its parent in the same frame.
    while (h.done() && leaf->parent) {
        // Step to the parent before resuming it: it may then destroy the finished child's frame
        // along with the awaited Routine.
        leaf = leaf->parent;
        leaf->wait = {};
        h = Routine::Handle::from_promise(*leaf);
        h.resume();
    }
}

void RoutineScheduler::Tick() {
    ticking_ = true;
    // Routines started while ticking land past `n` and have already run to their first wait.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].stopped) continue;
        Object* owner = entries_[i].owner.Get();
        if (!owner || !owner->activeInHierarchy() || owner->isPendingDestroy()) {
            entries_[i].stopped = true;
            continue;
        }
        // Copied out, since a Start inside Advance may reallocate entries_.
        Routine::Handle h = entries_[i].handle;
        Advance(h.promise());
        if (h.done()) entries_[i].stopped = true;
    }
    ticking_ = false;
    size_t w = 0;
    for (size_t r = 0; r < entries_.size(); ++r) {
        if (entries_[r].stopped) {
            entries_[r].handle.destroy();
            continue;
        }
        // Survivors close up in order: with the second of three stopped, the third moves to index
        // 1 and w ends at 2.
        if (w != r) entries_[w] = entries_[r];
        ++w;
    }
    entries_.resize(w);
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) e.handle.destroy();
    entries_.clear();
}

}  // namespace engine
