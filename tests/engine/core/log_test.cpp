#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, FormatsHeadlessLinesWithFrameSeconds) {
    Log::SetHeadlessClock(true);
    Log::SetFrame(612);
    EXPECT_EQ(Log::FormatLine(LogLevel::Info, "Handle Mouse Down"), "612 10.200 I Handle Mouse Down");
    Log::SetFrame(1);
    EXPECT_EQ(Log::FormatLine(LogLevel::Error, "x"), "1 0.017 E x");
    Log::SetFrame(0);
}

TEST(Log, TraceListRejectsUnknownChannels) {
    Log::DisableAllTraces();
    EXPECT_TRUE(Log::EnableTrace("audio,prefs"));
    EXPECT_TRUE(Log::IsTracing(TraceChannel::Prefs));
    EXPECT_FALSE(Log::IsTracing(TraceChannel::Ads));
    EXPECT_FALSE(Log::EnableTrace("audio,nope"));
    Log::DisableAllTraces();
}

}  // namespace engine
