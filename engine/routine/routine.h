// Timed routines on C++20 coroutines: a function returning Routine that waits with co_await.
//
//   Routine Blink(Handle<Object> lamp) {
//       co_await WaitSeconds(0.5f);   // game time: stands still at time scale 0
//       co_await NextFrame();
//       co_await WaitUntil([&] { return !lamp; });
//   }
//   runtime.routines().Start(*owner, Blink(lamp));
//
// A routine belongs to a scene object: it ends, without being resumed, when that object is destroyed
// or becomes inactive. It never resumes in the frame in which it suspended.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/time.h"

namespace engine {

enum class WaitKind : uint8_t { None, Frames, Seconds, RealSeconds, Until, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;        ///< Frames: the frame to resume in
    double until = 0;         ///< Seconds / RealSeconds: the time to resume at
    bool (*test)(void*) = nullptr;
    void* context = nullptr;  ///< Until: the predicate, stored in the suspended coroutine's frame
    std::coroutine_handle<> child;
    void* childPromise = nullptr;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        int64_t suspendedFrame = -1;
        promise_type* parent = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    /// Gives the coroutine to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }

    /// Awaiting a routine runs it at once up to its first wait, then waits for it to finish.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
inline void Suspend(Routine::Handle h, const RoutineWait& w) {
    h.promise().wait = w;
    h.promise().suspendedFrame = Time::frameCount();
}
}  // namespace detail

/// Waits `seconds` of scaled game time (at least until the next frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = WaitKind::Seconds;
        w.until = Time::time() + seconds;
        detail::Suspend(h, w);
    }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of unscaled time: it runs on at time scale 0.
struct WaitSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = WaitKind::RealSeconds;
        w.until = Time::unscaledTime() + seconds;
        detail::Suspend(h, w);
    }
    void await_resume() const noexcept {}
};

/// Waits `frames` frames (1: resume in the next frame).
struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = WaitKind::Frames;
        w.frame = Time::frameCount() + (frames < 1 ? 1 : frames);
        detail::Suspend(h, w);
    }
    void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() { return WaitFrames{1}; }

/// Waits until `pred()` is true, tested once a frame from the next frame on.
template <class Pred>
struct WaitUntilAwaiter {
    Pred pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineWait w;
        w.kind = WaitKind::Until;
        w.context = &pred;
        w.test = [](void* p) { return static_cast<bool>((*static_cast<Pred*>(p))()); };
        detail::Suspend(h, w);
    }
    void await_resume() const noexcept {}
};

template <class Pred>
WaitUntilAwaiter<Pred> WaitUntil(Pred pred) {
    return {std::move(pred)};
}

inline bool Routine::await_suspend(Handle parent) {
    h_.promise().parent = &parent.promise();
    h_.resume();
    if (h_.done()) return false;
    RoutineWait w;
    w.kind = WaitKind::Child;
    w.child = h_;
    w.childPromise = &h_.promise();
    detail::Suspend(parent, w);
    return true;
}

}  // namespace engine
