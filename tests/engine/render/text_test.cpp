#include "engine/render/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/text_cache.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

const std::string kFont = std::string(HANDHOLD_SOURCE_DIR) + "/assets/Fonts/DejaVuSans-Bold.ttf";

/// The error lines logged while `fn` runs.
bool SamePixels(const Raster& a, const Raster& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + size_t(a.width()) * a.height() * 4, b.data());
}

template <class Fn>
std::vector<std::string> ErrorsDuring(Fn&& fn) {
    testsupport::ScopedLogCapture log;
    fn();
    return log.Errors();
}

TEST(Font, MissingFileGivesNullAndNamesThePath) {
    std::shared_ptr<Font> font;
    const auto errors = ErrorsDuring([&] { font = Font::Load("/nowhere/Missing.ttf"); });
    EXPECT_EQ(font, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nowhere/Missing.ttf"), std::string::npos);
}

TEST(Font, TextIsPaintedInItsColourAndTheOutlineWidensIt) {
    auto font = Font::Load(kFont);
    ASSERT_NE(font, nullptr);
    const Raster plain = RenderTextToRaster(*font, "Level 12", 32, Color(1, 1, 1, 1));
    ASSERT_FALSE(plain.empty());
    EXPECT_GT(plain.width(), plain.height());
    int opaque = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const Rgba8 p = plain.At(x, y);
            if (p.a == 255) {
                ++opaque;
                EXPECT_EQ(p, (Rgba8{255, 255, 255, 255}));
            }
        }
    }
    EXPECT_GT(opaque, 50);

    const Raster outlined = RenderTextToRaster(*font, "Level 12", 32, Color(1, 1, 1, 1), 0, {3, Color(0, 0, 0, 1)});
    EXPECT_EQ(outlined.width(), plain.width() + 6);
    EXPECT_EQ(outlined.height(), plain.height() + 6);
    // Wrapping a long text at a narrow width makes more lines.
    const Raster wrapped = RenderTextToRaster(*font, "Tap to continue playing", 32, Color(1, 1, 1, 1), 150);
    EXPECT_LE(wrapped.width(), 150);
    EXPECT_GT(wrapped.height(), plain.height() * 2);
    EXPECT_TRUE(RenderTextToRaster(*font, "", 32, Color(1, 1, 1, 1)).empty());
}

// Labels are sized by measuring; a measure that differs from the render would pick the wrong size.
TEST(Font, MeasuredLineIsTheRenderedSize) {
    auto font = Font::Load(kFont);
    ASSERT_NE(font, nullptr);
    struct Case {
        const char* text;
        int size;
        int outline;
    };
    // Sizes tried in turn with one rim width, as a label being fitted tries them.
    for (const Case& c : {Case{"Level 12", 32, 0}, Case{"Level 12", 32, 3}, Case{"Level 12", 20, 3},
                          Case{"AWESOME!", 61, 8}, Case{"AWESOME!", 45, 8}, Case{"BREAK TRAP", 17, 5},
                          Case{"Hand Over Hand", 9, 3}, Case{"Ĉu ŝi? Ñ", 40, 6}, Case{"Ĉu ŝi? Ñ", 41, 6}}) {
        SCOPED_TRACE(c.text + std::string(" at ") + std::to_string(c.size) + " outline " + std::to_string(c.outline));
        const TextOutline outline{c.outline, Color(0, 0, 0, 1)};
        int w = 0, h = 0;
        ASSERT_TRUE(MeasureLine(*font, c.text, c.size, outline, w, h));
        const Raster drawn = RenderTextToRaster(*font, c.text, c.size, Color(1, 1, 1, 1), 0, outline);
        EXPECT_EQ(w, drawn.width());
        EXPECT_EQ(h, drawn.height());
    }
    int w = 0, h = 0;
    EXPECT_FALSE(MeasureLine(*font, "two\nlines", 32, {}, w, h));
    EXPECT_FALSE(MeasureLine(*font, "", 32, {}, w, h));
}

// Each rim width has a face of its own, so rendering in turns with and without one gives what a
// fresh font gives: no setting leaks from one render into the next.
TEST(Font, OutlinedAndPlainRendersInTurnMatchFreshRenders) {
    auto reused = Font::Load(kFont);
    ASSERT_NE(reused, nullptr);
    const TextOutline rim{4, Color(0.1f, 0.2f, 0.3f, 1)};
    for (int round = 0; round < 2; ++round) {
        const Raster outlined = RenderTextToRaster(*reused, "Next", 40, Color(1, 1, 1, 1), 0, rim);
        const Raster plain = RenderTextToRaster(*reused, "Next", 40, Color(1, 1, 1, 1));
        auto fresh = Font::Load(kFont);
        EXPECT_TRUE(SamePixels(outlined, RenderTextToRaster(*fresh, "Next", 40, Color(1, 1, 1, 1), 0, rim)));
        auto fresh2 = Font::Load(kFont);
        EXPECT_TRUE(SamePixels(plain, RenderTextToRaster(*fresh2, "Next", 40, Color(1, 1, 1, 1))));
    }
}

TEST(TextCache, UnchangedLabelsReuseTheirTexture) {
    auto font = Font::Load(kFont);
    ASSERT_NE(font, nullptr);
    TextCache cache(2);
    auto a = cache.Get(font, "Next", 40, Color(1, 1, 1, 1));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.Get(font, "Next", 40, Color(1, 1, 1, 1)), a);
    EXPECT_EQ(cache.misses(), 1u);
    // Any change of content is another texture.
    EXPECT_NE(cache.Get(font, "Next", 40, Color(1, 0, 0, 1)), a);
    EXPECT_EQ(cache.misses(), 2u);
    // Full: the least recently used ("Next" in red) goes, "Next" in white stays.
    cache.Get(font, "Next", 40, Color(1, 1, 1, 1));
    cache.Get(font, "Replay", 40, Color(1, 1, 1, 1));
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Get(font, "Next", 40, Color(1, 1, 1, 1)), a);
    EXPECT_EQ(cache.misses(), 3u);
}

}  // namespace
}  // namespace engine
