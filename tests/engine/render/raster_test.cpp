#include "engine/render/raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

const Color kRed{1, 0, 0, 1};

int Alpha(const Raster& r, int x, int y) { return r.At(x, y).a; }

TEST(Raster, CircleIsSolidInsideClearOutsideAndPartialOnTheEdge) {
    Raster r(40, 40);
    r.FillCircle({20.5f, 20.5f}, 10, Paint::Solid(kRed));
    EXPECT_EQ(r.At(20, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(Alpha(r, 20, 5), 0);
    // Pixel (29, 20) has its centre 9 from the circle's: fully in. The edge runs through (30, 20)'s centre.
    EXPECT_EQ(Alpha(r, 29, 20), 255);
    EXPECT_NEAR(Alpha(r, 30, 20), 128, 2);
    // On the diagonal the edge cuts pixels too: anti-aliased, not stair-stepped.
    EXPECT_GT(Alpha(r, 27, 27), 0);
    EXPECT_LT(Alpha(r, 27, 27), 255);
}

TEST(Raster, StrokesAreRingsAroundTheEdge) {
    Raster r(60, 40);
    r.StrokeCircle({20, 20}, 10, 4, Paint::Solid(kRed));
    r.StrokeRoundRect(42, 5, 16, 30, 6, 2, Paint::Solid(kRed));
    EXPECT_EQ(Alpha(r, 20, 20), 0);    // hollow centre
    EXPECT_EQ(Alpha(r, 29, 20), 255);  // on the ring
    EXPECT_EQ(Alpha(r, 20, 7), 0);     // outside the ring
    EXPECT_EQ(Alpha(r, 50, 20), 0);
    EXPECT_EQ(Alpha(r, 42, 20), 255);
}

TEST(Raster, RoundRectCornersAreCutAndEllipseFollowsItsRadii) {
    Raster r(64, 32);
    r.FillRoundRect(2, 2, 28, 28, 8, Paint::Solid(kRed));
    r.FillEllipse({48, 16}, {14, 6}, Paint::Solid(kRed));
    EXPECT_EQ(Alpha(r, 2, 2), 0);     // the corner is rounded away
    EXPECT_EQ(Alpha(r, 16, 2), 255);  // the straight edge is not
    EXPECT_EQ(Alpha(r, 3, 16), 255);
    EXPECT_EQ(Alpha(r, 60, 16), 255);  // 12 along the long axis: inside
    EXPECT_EQ(Alpha(r, 48, 24), 0);    // 8 along the short one: outside
}

TEST(Raster, ConcavePolygonLeavesItsNotchEmpty) {
    // A "U": the notch between the arms is outside.
    const std::vector<Vec2> u = {{4, 4}, {12, 4}, {12, 24}, {28, 24}, {28, 4}, {36, 4}, {36, 36}, {4, 36}};
    Raster r(40, 40);
    r.FillPolygon(u, Paint::Solid(kRed));
    EXPECT_EQ(Alpha(r, 8, 10), 255);
    EXPECT_EQ(Alpha(r, 32, 10), 255);
    EXPECT_EQ(Alpha(r, 20, 10), 0);
    EXPECT_EQ(Alpha(r, 20, 30), 255);
    // An edge half way through a pixel covers it half.
    Raster h(8, 8);
    const std::vector<Vec2> box = {{1.5f, 1}, {6, 1}, {6, 6}, {1.5f, 6}};
    h.FillPolygon(box, Paint::Solid(kRed));
    EXPECT_NEAR(Alpha(h, 1, 3), 128, 2);
    EXPECT_EQ(Alpha(h, 2, 3), 255);
}

TEST(Raster, FillRulesDifferOnASelfCrossingStar) {
    const std::vector<Vec2> star = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    Raster nonZero(40, 40), evenOdd(40, 40);
    nonZero.FillPolygon(star, Paint::Solid(kRed), FillRule::NonZero);
    evenOdd.FillPolygon(star, Paint::Solid(kRed), FillRule::EvenOdd);
    EXPECT_EQ(Alpha(nonZero, 20, 20), 255);
    EXPECT_EQ(Alpha(evenOdd, 20, 20), 0);
    EXPECT_EQ(Alpha(evenOdd, 20, 8), 255);  // a point of the star is inside under both
}

TEST(Raster, ThickLinesHaveRoundCaps) {
    Raster r(40, 20);
    r.DrawLine({10, 10}, {30, 10}, 8, Paint::Solid(kRed));
    EXPECT_EQ(Alpha(r, 20, 10), 255);
    EXPECT_EQ(Alpha(r, 7, 10), 255);   // 3.5 beyond the end, within the cap's radius
    EXPECT_EQ(Alpha(r, 6, 6), 0);      // the cap's corner is round, not square
    EXPECT_EQ(Alpha(r, 20, 15), 0);
}

TEST(Raster, OverlappingPolylineSegmentsPaintOnce) {
    Raster r(40, 20);
    const std::vector<Vec2> zig = {{5, 10}, {20, 10}, {35, 10}};
    r.DrawPolyline(zig, 6, Paint::Solid(Color(0, 0, 1, 0.5f)));
    EXPECT_NEAR(Alpha(r, 20, 10), 128, 1);  // the joint is no darker than the rest
    EXPECT_NEAR(Alpha(r, 12, 10), 128, 1);
}

TEST(Raster, GradientsRunBetweenTheirColours) {
    Raster r(100, 10);
    r.FillRect(0, 0, 100, 10, Paint::Linear({0, 0}, Color(0, 0, 0, 1), {100, 0}, Color(1, 1, 1, 1)));
    EXPECT_LE(r.At(0, 5).r, 2);
    EXPECT_NEAR(r.At(50, 5).r, 128, 2);
    EXPECT_GE(r.At(99, 5).r, 253);

    Raster g(21, 21);
    g.FillRect(0, 0, 21, 21, Paint::Radial({10.5f, 10.5f}, 10, Color(1, 1, 1, 1), Color(0, 0, 1, 1)));
    EXPECT_EQ(g.At(10, 10).r, 255);
    EXPECT_EQ(g.At(0, 10).r, 0);
    EXPECT_EQ(g.At(0, 10).b, 255);
}

TEST(Raster, BlendModesCombineAsNamed) {
    struct Case {
        RasterBlend mode;
        Color src;
        Rgba8 expected;
    };
    // Over a mid-grey, opaque pixel.
    const Case cases[] = {
        {RasterBlend::Normal, Color(1, 0, 0, 0.5f), {191, 64, 64, 255}},
        {RasterBlend::Add, Color(1, 0, 0, 0.5f), {255, 128, 128, 255}},
        {RasterBlend::Multiply, Color(1, 0, 0, 1), {128, 0, 0, 255}},
        {RasterBlend::Replace, Color(0, 0, 1, 0.25f), {0, 0, 255, 64}},
        {RasterBlend::Erase, Color(0, 0, 0, 0.75f), {128, 128, 128, 64}},
    };
    for (const Case& c : cases) {
        Raster r(1, 1, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
        r.BlendPixel(0, 0, c.src, 1, c.mode);
        const Rgba8 got = r.At(0, 0);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        EXPECT_NEAR(got.a, c.expected.a, 1);
    }
}

TEST(Raster, DropShadowIsOffsetSoftAndUnderneath) {
    Raster shape(60, 60);
    shape.FillRect(20, 20, 20, 20, Paint::Solid(kRed));
    Raster canvas(60, 60);
    canvas.DrawShadow(shape, {4, 4}, 6, Color(0, 0, 0, 1));
    canvas.DrawImage(shape, 0, 0);
    EXPECT_EQ(canvas.At(30, 30), (Rgba8{255, 0, 0, 255}));  // the shape covers its shadow
    EXPECT_GT(Alpha(canvas, 42, 42), 0);                    // shadow beyond the shape, down-right
    EXPECT_EQ(canvas.At(42, 42).r, 0);
    EXPECT_LT(Alpha(canvas, 17, 17), Alpha(canvas, 42, 42));  // offset: weaker up-left
    // Soft: the shadow fades out over several pixels rather than stopping.
    EXPECT_GT(Alpha(canvas, 44, 30), Alpha(canvas, 48, 30));
    EXPECT_GT(Alpha(canvas, 48, 30), 0);
}

TEST(Raster, BlurSpreadsWithoutChangingColour) {
    Raster r(30, 30);
    r.FillRect(10, 10, 10, 10, Paint::Solid(Color(0, 1, 0, 1)));
    r.Blur(4);
    EXPECT_EQ(Alpha(r, 0, 0), 0);
    EXPECT_GT(Alpha(r, 8, 15), 0);
    EXPECT_LT(Alpha(r, 8, 15), 255);
    EXPECT_EQ(r.At(8, 15).g, 255);  // transparent neighbours do not darken it
}

}  // namespace
}  // namespace engine
