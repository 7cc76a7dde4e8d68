// Where a frame's wall-clock time goes, phase by phase, for the frames trace. A phase's time is its
// own: the phases entered inside it are not counted in it (a level loaded from a routine counts as
// "level", not as "routines"), so the phases and the untracked rest add up to the frame.
//
//   void LoadLevel::Load(...) { ENGINE_PHASE("level-file"); ... }
//
// Off (the default), a phase costs one test of a thread-local flag; on, two clock reads. Only the
// thread that switched it on counts: the same code run on a worker counts nothing.
#pragma once

#include <chrono>

namespace engine {

class FramePhases {
public:
    using Id = int;
    /// More distinct names than this share the last slot ("other").
    static constexpr int kMaxPhases = 40;

    /// The slot of `name` (a string literal), the same one for every call with an equal name.
    static Id Register(const char* name);

    /// Starts counting on the calling thread (the one that runs the frames); the times start empty.
    static void Start();
    /// Stops counting.
    static void Stop();
    /// Whether the calling thread counts phases.
    static bool counting() { return counting_; }

    /// Clears the times and starts the frame's clock.
    static void BeginFrame();
    /// Stops the frame's clock; the frame's figures stay readable until the next BeginFrame.
    static void EndFrame();

    struct Entry {
        const char* name = nullptr;
        double ms = 0;
        int entered = 0;  ///< how many times the phase was entered in the frame
    };
    /// The phases that took time in the last frame, slowest first, at most `max` of them; returns
    /// how many were written. The untracked rest is not among them.
    static int Slowest(Entry* out, int max);
    /// The last frame's wall-clock time, and the part of it in no phase.
    static double frameMs();
    static double restMs();

    /// The clock phases read; null restores the steady clock. For tests, whose clock only moves when
    /// they move it, so their figures do not depend on the machine's load.
    static void UseClock(std::chrono::steady_clock::time_point (*now)());

    /// What a phase scope calls while counting.
    static void Enter(Id id);
    static void Leave();

private:
    static inline thread_local bool counting_ = false;
};

/// Counts the time from its making to its end in phase `id`.
class PhaseScope {
public:
    explicit PhaseScope(FramePhases::Id id) : counting_(FramePhases::counting()) {
        if (counting_) FramePhases::Enter(id);
    }
    ~PhaseScope() {
        if (counting_) FramePhases::Leave();
    }
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

private:
    bool counting_;
};

}  // namespace engine

#define ENGINE_PHASE_JOIN2(a, b) a##b
#define ENGINE_PHASE_JOIN(a, b) ENGINE_PHASE_JOIN2(a, b)
/// Counts the rest of the enclosing block in the phase called `name`.
#define ENGINE_PHASE(name)                                                                                   \
    static const ::engine::FramePhases::Id ENGINE_PHASE_JOIN(enginePhaseId_, __LINE__) =                     \
        ::engine::FramePhases::Register(name);                                                               \
    const ::engine::PhaseScope ENGINE_PHASE_JOIN(enginePhaseScope_, __LINE__)(ENGINE_PHASE_JOIN(enginePhaseId_, __LINE__))
