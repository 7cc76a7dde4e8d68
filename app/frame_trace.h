// The "frames" trace: one line per frame with its wall-clock duration, so a stall shows at the frame
// it happens, and for a frame slower than a threshold a second line of where its time went: each
// phase's own milliseconds (FramePhases), the untracked rest, and how the system ran the main thread
// meanwhile (its CPU time, waits and preemptions, page faults) and the other threads' CPU time. A
// slow frame with little in the phases and little CPU time was the machine's, not the game's.
// Wall-clock figures differ from run to run, so the trace is off unless asked for.
#pragma once

namespace app {

class FrameTrace {
public:
    /// Frames slower than this many milliseconds get the line of phases by default.
    static constexpr double kDefaultSlowMs = 20;

    explicit FrameTrace(double slowMs = kDefaultSlowMs);
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    /// Call first in each pass of the frame loop, before the events are read.
    void Begin();
    /// Call last: logs "Frame time <ms> ms" while the frames channel is traced, and for a slow frame
    /// "Frame phases <ms> ms: <phase> <ms>, ..., rest <ms> | ...".
    void End();

private:
    struct Usage {
        double mainCpuMs = 0, processCpuMs = 0;
        long waits = 0, preemptions = 0, minorFaults = 0, majorFaults = 0;
    };
    static Usage Now();
    void LogPhases(const Usage& spent) const;

    double slowMs_;
    bool on_ = false;
    Usage start_{};
};

}  // namespace app
