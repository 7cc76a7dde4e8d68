/*
 * Checks the text of a log line, the delivery of lines to listeners and the parsing of the trace
 * channel list. The log is reached through static functions and its state is shared between tests,
 * so they put the frame number, stdout and trace channels back before they end. Listeners are
 * registered for an id, and that id is needed to remove them again.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/allocation_counter.h"

namespace engine {

TEST(Log, FormatsHeadlessLinesWithFrameSeconds) {
    Log::SetHeadlessClock(true);
    Log::SetFrame(612);
    // The seconds are the frame divided by 60, to three decimals: 612 / 60 = 10.200, and below 1 /
    // 60 rounds to 0.017.
    EXPECT_EQ(Log::FormatLine(LogLevel::Info, "Handle Mouse Down"), "612 10.200 I Handle Mouse Down");
    Log::SetFrame(1);
    EXPECT_EQ(Log::FormatLine(LogLevel::Error, "x"), "1 0.017 E x");
    Log::SetFrame(0);
}

TEST(Log, ListenersHearEveryLineAndLoggingAllocatesNothingOnceWarm) {
    Log::SetStdout(false);
    Log::SetFrame(3);
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference and so sees the id
    // assigned after its own registration.
    int inner = 0;
    const int a = Log::AddListener([&](LogLevel, std::string_view message, std::string_view line) {
        heard.emplace_back(line);
        // A listener may log, and drop a listener, while the lines are being handed out.
        if (message == "outer message, long enough to leave any small-string buffer") {
            // The nested line does not match the condition above, so the listener does not recurse
            // a second time.
            Log::Warning("inner");
            Log::RemoveListener(inner);
        }
    });
    inner = Log::AddListener([&](LogLevel, std::string_view, std::string_view line) { heard.emplace_back(line); });
    Log::Info("outer message, long enough to leave any small-string buffer");
    const std::string outer = "3 0.050 I outer message, long enough to leave any small-string buffer";
    // The first listener notes the outer line and logs "inner", which reaches both listeners
    // before that call returns. Delivery of the outer line then resumes with the second listener,
    // already removed by now.
    EXPECT_EQ(heard, (std::vector<std::string>{outer, "3 0.050 W inner", "3 0.050 W inner", outer}))
        << "the dropped listener still hears the line that was being handed out";
    Log::RemoveListener(a);

    size_t lines = 0;
    const int counting = Log::AddListener([&](LogLevel, std::string_view, std::string_view) { ++lines; });
    // Warms up whatever storage is reused, so the count is taken afterwards. With the five lines
    // in the loop this makes the six heard.
    Log::Info("a line of the frame that is long enough to need the heap");
    const uint64_t before = testsupport::AllocationCount();
    for (int i = 0; i < 5; ++i) Log::Info("a line of the frame that is long enough to need the heap");
    EXPECT_EQ(testsupport::AllocationCount(), before);
    EXPECT_EQ(lines, 6u);
    Log::RemoveListener(counting);
    Log::SetStdout(true);
    Log::SetFrame(0);
}

TEST(Log, TraceListRejectsUnknownChannels) {
    Log::DisableAllTraces();
    EXPECT_TRUE(Log::EnableTrace("audio,prefs"));
    EXPECT_TRUE(Log::IsTracing(TraceChannel::Prefs));
    EXPECT_FALSE(Log::IsTracing(TraceChannel::Ads));
    // One unknown name is enough to make the call return false, even beside a known one.
    EXPECT_FALSE(Log::EnableTrace("audio,nope"));
    Log::DisableAllTraces();
}

}  // namespace engine
