/*
 * Random draws, ids, opening of URLs and the clock are checked through the static Platform
 * interface. Its settings are shared by the whole process, so the fixture puts them back to their
 * defaults around each test, and a test then seeds, configures or replaces just what it needs.
 * Configure also decides between headless and windowed behaviour, which changes where random
 * sequences start and what opening a URL does.
 */
#include "engine/platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Configure({}); }
    void TearDown() override {
        // The URL opener set by a test captures that test's local variables by reference, so it
        // must be removed before another test could call it.
        Platform::Configure({});
        Platform::SetUrlOpener({});
        Platform::SetClock({});
    }

    /// A mixed sequence of every kind of draw.
    static std::vector<std::string> Draws() {
        std::vector<std::string> out;
        for (int i = 0; i < 20; ++i) {
            // Integer arguments pick the integer overload and the float ones below pick the other,
            // so both kinds of draw are interleaved in one sequence.
            out.push_back(std::to_string(Platform::RandomRange(0, 1000)));
            out.push_back(std::to_string(Platform::RandomRange(-1.0f, 1.0f)));
        }
        out.push_back(Platform::NewGuid());
        return out;
    }
};

TEST_F(PlatformTest, SameSeedGivesTheSameSequence) {
    Platform::Seed(7);
    const auto first = Draws();
    Platform::Seed(7);
    EXPECT_EQ(Draws(), first);
    Platform::Seed(8);
    EXPECT_NE(Draws(), first);
    // Headless without --seed starts from the fixed seed; with one, from it.
    Platform::Configure({.headless = true, .seed = 7});
    EXPECT_EQ(Draws(), first);
    Platform::Configure({});
    // Configuring again restarts the sequence, so two runs without a seed must agree.
    const auto unseeded = Draws();
    Platform::Configure({});
    EXPECT_EQ(Draws(), unseeded);
}

TEST_F(PlatformTest, DrawingIdsLeavesTheRandomSequenceAlone) {
    Platform::Seed(3);
    // The wide range makes it very unlikely that two different points of the sequence give the
    // same number by chance.
    const int a = Platform::RandomRange(0, 1 << 30);
    Platform::Seed(3);
    Platform::NewGuid();
    EXPECT_EQ(Platform::RandomRange(0, 1 << 30), a);
}

TEST_F(PlatformTest, IntegerRangeExcludesItsMaximumAndCoversEveryValue) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Platform::RandomRange(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The values are -2, -1, 0, 1 and 2. With 2000 draws, missing one of them by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range has no value to draw, and the minimum is returned.
    EXPECT_EQ(Platform::RandomRange(4, 4), 4);
    EXPECT_EQ(Platform::RandomRange(4, 1), 4);
    // The width of this range, 2^32 - 1, does not fit in an int, so it must be computed in a wider
    // or unsigned type.
    const int wide = Platform::RandomRange(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST_F(PlatformTest, FloatRangeStaysWithinBothEnds) {
    for (int i = 0; i < 2000; ++i) {
        const float v = Platform::RandomRange(0.5f, 2.0f);
        ASSERT_GE(v, 0.5f);
        // Unlike the integer range, the float range may return its maximum.
        ASSERT_LE(v, 2.0f);
    }
}

TEST_F(PlatformTest, GuidsAreVersion4TextAndDiffer) {
    // The third group starts with the version digit 4, and the fourth with 8, 9, a or b, which
    // marks the variant.
    const std::regex v4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    // Ids are checked in both modes, since headless runs draw from a fixed seed.
    for (bool headless : {true, false}) {
        Platform::Configure({.headless = headless, .seed = {}});
        const std::string a = Platform::NewGuid(), b = Platform::NewGuid();
        EXPECT_TRUE(std::regex_match(a, v4)) << a;
        EXPECT_NE(a, b);
    }
}

TEST_F(PlatformTest, OpenUrlLogsHeadlessAndUsesTheOpenerWhenWindowed) {
    testsupport::ScopedLogCapture log;
    std::vector<std::string> opened;
    Platform::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });

    // Headless, the call reports success and leaves only a log line; the opener that is set is not
    // called.
    EXPECT_TRUE(Platform::OpenURL("market://details?id=com.example"));
    EXPECT_THAT(log.Messages(), ::testing::ElementsAre("Open URL market://details?id=com.example"));
    EXPECT_TRUE(opened.empty());

    Platform::Configure({.headless = false, .seed = {}});
    EXPECT_TRUE(Platform::OpenURL("https://example.com/a"));
    EXPECT_THAT(opened, ::testing::ElementsAre("https://example.com/a"));
    // Text with a space and shell characters, and empty text, are turned down before the opener is
    // reached, so the count of opened URLs stays at 1.
    EXPECT_FALSE(Platform::OpenURL("https://example.com/a b; rm -rf ~"));
    EXPECT_FALSE(Platform::OpenURL(""));
    EXPECT_EQ(opened.size(), 1u);
    Platform::SetUrlOpener({});
    // A windowed call with no opener set reports failure.
    EXPECT_FALSE(Platform::OpenURL("https://example.com/b"));
}

TEST_F(PlatformTest, ClockCanBeReplacedAndRestored) {
    Platform::SetClock([] { return 1'700'000'000.25; });
    // Exact comparison works here because .25 is a binary fraction that a double holds exactly at
    // this size.
    EXPECT_EQ(Platform::UnixTime(), 1'700'000'000.25);
    Platform::SetClock({});
    EXPECT_GT(Platform::UnixTime(), 1'700'000'000.0);
}

}  // namespace
}  // namespace engine
