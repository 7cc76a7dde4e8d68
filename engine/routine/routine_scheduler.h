// Runs the routines of the scene once a frame, after Update.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/routine/routine.h"

namespace engine {

class Object;

/// Identifies a started routine; 0 is none.
using RoutineId = uint64_t;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs `routine` on `owner` at once up to its first wait. Returns 0, and logs a warning, when the
    /// owner is inactive (the routine does not run), or when the routine finished without waiting.
    RoutineId Start(Object& owner, Routine routine);
    /// Ends a routine without resuming it; unknown or finished ids are ignored.
    void Stop(RoutineId id);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineId id) const;
    size_t activeCount() const;

    /// Resumes every routine whose wait is over; ends those whose owner is gone or inactive.
    void Tick();
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Handle<Object> owner;
        Routine::Handle handle;
        bool stopped;
    };
    static bool IsReady(const RoutineWait& w);
    /// Resumes the innermost waiting routine of the chain and the parents it finishes into.
    static void Advance(Routine::promise_type& top);

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
