/*
 * Times each pass of the frame loop and logs where a slow one spent its time. Begin follows the
 * trace channel's state, starting or stopping phase tracking when it changes, and takes a first
 * reading of the system's counters. End logs the frame's duration and, above the threshold,
 * subtracts that reading from a second one and logs the differences beside the phases. Both must
 * run on the same thread, since some counters belong to the calling thread.
 */
#include "app/frame_trace.h"

#include <cstdio>
#include <string>

#ifdef __linux__
#include <sys/resource.h>
#include <time.h>
#endif

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"

namespace app {
namespace {

// Also the size of the array LogPhases hands to Slowest.
constexpr int kPhasesShown = 14;
/// Phases under this are left out of the line.
constexpr double kShownMs = 0.05;

}  // namespace

FrameTrace::FrameTrace(double slowMs) : slowMs_(slowMs) {}

// Phase tracking is global rather than part of this object, so it is stopped here even when the
// loop returns between Begin and End.
FrameTrace::~FrameTrace() {
    if (on_) engine::FramePhases::Stop();
}

// Outside Linux the fields stay zero, so the differences printed for a slow frame are zero too.
FrameTrace::Usage FrameTrace::Now() {
    Usage u;
#ifdef __linux__
    // Joins seconds and nanoseconds into milliseconds: 2 s and 500,000,000 ns give 2500.
    auto ms = [](clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    u.mainCpuMs = ms(CLOCK_THREAD_CPUTIME_ID);
    u.processCpuMs = ms(CLOCK_PROCESS_CPUTIME_ID);
    rusage self{};
    getrusage(RUSAGE_THREAD, &self);
    u.waits = self.ru_nvcsw;
    u.preemptions = self.ru_nivcsw;
    u.minorFaults = self.ru_minflt;
    u.majorFaults = self.ru_majflt;
#endif
    return u;
}

void FrameTrace::Begin() {
    // Asked anew each frame, so the channel can be switched during a run; Start and Stop are
    // called only when the answer changes.
    const bool tracing = engine::Log::IsTracing(engine::TraceChannel::Frames);
    if (tracing != on_) {
        on_ = tracing;
        if (on_) engine::FramePhases::Start();
        else engine::FramePhases::Stop();
    }
    if (!on_) return;
    start_ = Now();
    engine::FramePhases::BeginFrame();
}

void FrameTrace::End() {
    // Tests on_ and not the channel, so a channel enabled in mid-frame cannot end a frame that was
    // never begun.
    if (!on_) return;
    engine::FramePhases::EndFrame();
    const double took = engine::FramePhases::frameMs();
    char line[48];
    std::snprintf(line, sizeof line, "Frame time %.2f ms", took);
    engine::Log::Trace(engine::TraceChannel::Frames, line);
    if (took <= slowMs_) return;
    const Usage now = Now();
    Usage spent;
    spent.mainCpuMs = now.mainCpuMs - start_.mainCpuMs;
    spent.processCpuMs = now.processCpuMs - start_.processCpuMs;
    spent.waits = now.waits - start_.waits;
    spent.preemptions = now.preemptions - start_.preemptions;
    spent.minorFaults = now.minorFaults - start_.minorFaults;
    spent.majorFaults = now.majorFaults - start_.majorFaults;
    LogPhases(spent);
}

void FrameTrace::LogPhases(const Usage& spent) const {
    engine::FramePhases::Entry phases[kPhasesShown];
    const int count = engine::FramePhases::Slowest(phases, kPhasesShown);
    char part[96];
    std::snprintf(part, sizeof part, "Frame phases %.2f ms:", engine::FramePhases::frameMs());
    std::string line = part;
    // Stops at the first phase below kShownMs, which relies on Slowest listing them from the
    // longest down.
    for (int i = 0; i < count && phases[i].ms >= kShownMs; ++i) {
        if (phases[i].entered > 1) {
            std::snprintf(part, sizeof part, " %s %.2f x%d,", phases[i].name, phases[i].ms, phases[i].entered);
        } else {
            std::snprintf(part, sizeof part, " %s %.2f,", phases[i].name, phases[i].ms);
        }
        line += part;
    }
    std::snprintf(part, sizeof part, " rest %.2f", engine::FramePhases::restMs());
    line += part;
    std::snprintf(part, sizeof part, " | main thread cpu %.1f ms, %ld waits, %ld preempted, %ld+%ld faults;",
                  spent.mainCpuMs, spent.waits, spent.preemptions, spent.minorFaults, spent.majorFaults);
    line += part;
    // With 30 ms of process time and 18 ms on the main thread this prints 12.0; several busy
    // threads can push it above the frame's wall time.
    std::snprintf(part, sizeof part, " other threads cpu %.1f ms", spent.processCpuMs - spent.mainCpuMs);
    line += part;
    engine::Log::Trace(engine::TraceChannel::Frames, line);
}

}  // namespace app
