#include "app/frame_trace.h"

#include <cstdio>

#include "engine/core/log.h"

namespace app {

void FrameTrace::Begin() {
    if (engine::Log::IsTracing(engine::TraceChannel::Frames)) start_ = std::chrono::steady_clock::now();
}

void FrameTrace::End() {
    if (!engine::Log::IsTracing(engine::TraceChannel::Frames)) return;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start_;
    char line[48];
    std::snprintf(line, sizeof line, "Frame time %.2f ms", took.count());
    engine::Log::Trace(engine::TraceChannel::Frames, line);
}

}  // namespace app
