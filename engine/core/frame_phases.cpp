#include "engine/core/frame_phases.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Phases nest this deep at most; deeper ones count in the one that holds them.
constexpr int kMaxDepth = 24;

struct Names {
    std::mutex mutex;
    std::array<const char*, FramePhases::kMaxPhases> names{};
    int count = 0;
};

Names& AllNames() {
    static Names names;
    return names;
}

/// The counting thread's frame: touched by that thread only.
struct FrameTimes {
    std::array<Clock::duration, FramePhases::kMaxPhases> spent{};
    std::array<int, FramePhases::kMaxPhases> entered{};
    std::array<FramePhases::Id, kMaxDepth> stack{};
    int depth = 0;     ///< open phases; those past kMaxDepth are only counted here
    Clock::duration rest{};
    Clock::time_point start{}, last{}, end{};
};

FrameTimes& Times() {
    static FrameTimes times;
    return times;
}

/// Gives the time since the last switch to the innermost open phase, or to the rest.
void Charge(FrameTimes& t, Clock::time_point now) {
    const Clock::duration d = now - t.last;
    if (t.depth == 0) {
        t.rest += d;
    } else {
        t.spent[t.stack[std::min(t.depth, kMaxDepth) - 1]] += d;
    }
    t.last = now;
}

Clock::time_point SteadyNow() { return Clock::now(); }

Clock::time_point (*gNow)() = SteadyNow;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

FramePhases::Id FramePhases::Register(const char* name) {
    Names& n = AllNames();
    std::lock_guard lock(n.mutex);
    for (int i = 0; i < n.count; ++i) {
        if (std::strcmp(n.names[i], name) == 0) return i;
    }
    if (n.count == kMaxPhases - 1) n.names[n.count++] = "other";
    if (n.count == kMaxPhases) return kMaxPhases - 1;
    n.names[n.count] = name;
    return n.count++;
}

void FramePhases::UseClock(Clock::time_point (*now)()) { gNow = now ? now : SteadyNow; }

void FramePhases::Start() {
    counting_ = true;
    BeginFrame();
}

void FramePhases::Stop() { counting_ = false; }

void FramePhases::BeginFrame() {
    FrameTimes& t = Times();
    t.spent.fill({});
    t.entered.fill(0);
    t.rest = {};
    t.depth = 0;
    t.start = t.last = t.end = gNow();
}

void FramePhases::EndFrame() {
    FrameTimes& t = Times();
    const Clock::time_point now = gNow();
    Charge(t, now);
    t.end = now;
}

void FramePhases::Enter(Id id) {
    FrameTimes& t = Times();
    Charge(t, gNow());
    if (t.depth < kMaxDepth) {
        t.stack[t.depth] = id;
        ++t.entered[id];
    }
    ++t.depth;
}

void FramePhases::Leave() {
    FrameTimes& t = Times();
    if (t.depth == 0) return;  // opened before the frame began
    Charge(t, gNow());
    --t.depth;
}

int FramePhases::Slowest(Entry* out, int max) {
    const FrameTimes& t = Times();
    Names& n = AllNames();
    std::lock_guard lock(n.mutex);  // a worker may be registering a name
    int written = 0;
    for (int i = 0; i < kMaxPhases; ++i) {
        if (t.spent[i] <= Clock::duration::zero() && t.entered[i] == 0) continue;
        const Entry e{n.names[i] ? n.names[i] : "other", Ms(t.spent[i]), t.entered[i]};
        // Insertion into the slowest `max` so far.
        int at = written;
        while (at > 0 && out[at - 1].ms < e.ms) --at;
        if (at >= max) continue;
        for (int j = std::min(written, max - 1); j > at; --j) out[j] = out[j - 1];
        out[at] = e;
        written = std::min(written + 1, max);
    }
    return written;
}

double FramePhases::frameMs() { return Ms(Times().end - Times().start); }

double FramePhases::restMs() { return Ms(Times().rest); }

}  // namespace engine
