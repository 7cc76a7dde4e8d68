#include "engine/render/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/text_cache.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

const std::string kFont = std::string(HANDHOLD_SOURCE_DIR) + "/assets/Fonts/DejaVuSans-Bold.ttf";

/// The error lines logged while `fn` runs.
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
