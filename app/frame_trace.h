// The "frames" trace: one line per frame with its wall-clock duration, so a stall shows at the frame
// it happens. Wall-clock figures differ from run to run, so the trace is off unless asked for.
#pragma once

#include <chrono>

namespace app {

class FrameTrace {
public:
    /// Call just before the frame runs.
    void Begin();
    /// Call just after it: logs "Frame time <ms> ms" while the frames channel is traced.
    void End();

private:
    std::chrono::steady_clock::time_point start_{};
};

}  // namespace app
