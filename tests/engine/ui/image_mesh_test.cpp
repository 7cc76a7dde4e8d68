/*
 * Builds image meshes without a renderer and checks them by area, by points that must or must not
 * be covered, and by texture coordinates. Area shows how much is filled, and the sample points
 * show which part, since a fill from the wrong side would have the same area. Positions run
 * upwards in y, while the texture's v runs downwards, so the bottom of a rect samples v = 1.
 */
#include "engine/ui/image_mesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr UIRect kFullUV{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

/// True when `p` lies inside one of the mesh's triangles.
bool Covers(const UIMesh& mesh, Vec2 p) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // Three indices make a triangle; the condition stops before an incomplete one and also copes
    // with an empty mesh.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // The crosses tell on which side of each edge the point lies. Mixed signs mean it is
        // outside; a zero, on an edge, counts as inside. Either winding order works.
        if (!(neg && pos)) return true;
    }
    return false;
}

UIMesh Filled(const UIRect& rect, FillMethod method, FillOrigin origin, float amount, bool clockwise = true) {
    UIMesh mesh;
    AddFilledRect(mesh, rect, kFullUV, kWhite, {method, origin, amount, clockwise});
    return mesh;
}

TEST(ImageFill, BarsCoverTheirShareFromTheOrigin) {
    const UIRect rect{-50, -10, 100, 20};
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Vec2 inside, outside;
        UIRect uvBounds;  // of the vertices' texture coordinates
    };
    // A quarter of the width 100 from the left edge at -50 ends at -25, so x = -40 is covered and
    // -20 is not. From the bottom, a quarter of 20 covers y from -10 to -5 and samples v from 0.75
    // to 1.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {-40, 0}, {-20, 0}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, {40, 0}, {20, 0}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, {0, -8}, {0, 0}, {0, 0.75f, 1, 0.25f}},
        {FillMethod::Vertical, FillOrigin::Top, {0, 8}, {0, 0}, {0, 0, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        const UIMesh mesh = Filled(rect, c.method, c.origin, 0.25f);
        EXPECT_NEAR(mesh.Area(), 0.25f * 100 * 20, 1e-3f);
        EXPECT_TRUE(Covers(mesh, c.inside)) << int(c.method) << int(c.origin);
        EXPECT_FALSE(Covers(mesh, c.outside)) << int(c.method) << int(c.origin);
        // The bounds start inside out, so the first vertex sets both ends.
        float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
        for (const UIVertex& v : mesh.vertices()) {
            u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
            v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
        }
        EXPECT_EQ((UIRect{u0, v0, u1 - u0, v1 - v0}), c.uvBounds) << int(c.method) << int(c.origin);
    }
    EXPECT_TRUE(Filled(rect, FillMethod::Horizontal, FillOrigin::Left, 0).empty());
    // An amount above 1 fills the whole rect, 100 * 20, and no more.
    EXPECT_NEAR(Filled(rect, FillMethod::Vertical, FillOrigin::Top, 1.5f).Area(), 2000, 1e-3f);
}

TEST(ImageFill, RadialSweepsFromTheOriginInItsDirection) {
    // On a square each eighth of a turn sweeps an eighth of the area; in between, the edge is
    // reached along the tangent of the angle.
    const UIRect square{-10, -10, 20, 20};
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
        EXPECT_NEAR(Filled(square, FillMethod::Radial360, FillOrigin::Top, amount).Area(), 400 * amount, 0.01f)
            << amount;
    }
    // A tenth of a turn is 36 degrees. The swept triangle has height 10 and base 10 * tan 36°,
    // about 7.27, which gives an area of about 36.3 and not a tenth of 400.
    const float tenth = 0.5f * 10 * 10 * std::tan(36 * kDegToRad);
    EXPECT_NEAR(Filled(square, FillMethod::Radial360, FillOrigin::Top, 0.1f).Area(), tenth, 0.01f);
    // At nine tenths the gap is the mirror image of that triangle.
    EXPECT_NEAR(Filled(square, FillMethod::Radial360, FillOrigin::Top, 0.9f).Area(), 400 - tenth, 0.01f);
    struct Case {
        FillOrigin origin;
        bool clockwise;
        Vec2 inside, outside;  // y up
    };
    // Each case fills a quarter turn, and the outside point lies in the neighbouring quarter that
    // a sweep the other way would fill.
    const Case quarters[] = {
        {FillOrigin::Top, true, {4, 6}, {-4, 6}},      // top-right quarter
        {FillOrigin::Top, false, {-4, 6}, {4, 6}},     // top-left
        {FillOrigin::Bottom, true, {-4, -6}, {4, -6}},  // bottom-left
        {FillOrigin::Right, true, {6, -4}, {6, 4}},     // bottom-right
        {FillOrigin::Left, false, {-6, -4}, {-6, 4}},   // bottom-left, sweeping down
    };
    for (const Case& c : quarters) {
        const UIMesh mesh = Filled(square, FillMethod::Radial360, c.origin, 0.25f, c.clockwise);
        EXPECT_TRUE(Covers(mesh, c.inside)) << int(c.origin) << c.clockwise;
        EXPECT_FALSE(Covers(mesh, c.outside)) << int(c.origin) << c.clockwise;
    }
    // On a wide rect an eighth still ends in the corner.
    const UIMesh eighth = Filled({-40, -10, 80, 20}, FillMethod::Radial360, FillOrigin::Top, 0.125f);
    // The triangle from the centre to the top middle and the corner is 40 wide and 10 high: 200,
    // an eighth of 1600.
    EXPECT_NEAR(eighth.Area(), 0.5f * 40 * 10, 1e-3f);
}

TEST(ImageSlice, CornersKeepTheirSizeAndShrinkToFit) {
    UIMesh mesh;
    AddSlicedRect(mesh, {0, 0, 200, 100}, kFullUV, 20, {0.25f, 0.25f}, kWhite);
    // Nine quads of two triangles each, so six indices per quad.
    ASSERT_EQ(mesh.indices().size(), 9u * 6u);
    // The bottom-left corner quad: 20 × 20 at the origin, sampling the texture's bottom-left quarter.
    const UIVertex& first = mesh.vertices()[0];
    EXPECT_EQ(first.position, Vec2(0, 0));
    EXPECT_EQ(first.uv, Vec2(0, 1));
    // Vertex 2 is the corner of the quad opposite vertex 0, so the two together give its size and
    // its part of the texture.
    EXPECT_EQ(mesh.vertices()[2].position, Vec2(20, 20));
    EXPECT_EQ(mesh.vertices()[2].uv, Vec2(0.25f, 0.75f));
    EXPECT_NEAR(mesh.Area(), 200 * 100, 1e-2f);

    // A rect 30 high cannot hold two 20-unit corners: they shrink to 15 and the middle row goes.
    mesh.Clear();
    AddSlicedRect(mesh, {0, 0, 200, 30}, kFullUV, 20, {0.25f, 0.25f}, kWhite);
    // Two rows of three quads are left.
    EXPECT_EQ(mesh.indices().size(), 6u * 6u);
    // The width shrinks along with the height, though 200 would have room for 20, so the corner
    // stays square.
    EXPECT_EQ(mesh.vertices()[2].position, Vec2(15, 15));
    EXPECT_NEAR(mesh.Area(), 200 * 30, 1e-2f);
}

TEST(ImageAspect, FitsCentredInsideTheRect) {
    // The ratio is width over height. Here the height is the limit: 100 wide, with (200 - 100) / 2
    // = 50 left on each side.
    EXPECT_EQ(FitAspect({0, 0, 200, 100}, 1), (UIRect{50, 0, 100, 100}));
    // Here the width is the limit: 100 / 2 = 50 high, with 75 above and below.
    EXPECT_EQ(FitAspect({0, 0, 100, 200}, 2), (UIRect{0, 75, 100, 50}));
    // A ratio of zero gives no shape to fit, and the rect comes back unchanged.
    EXPECT_EQ(FitAspect({0, 0, 100, 200}, 0), (UIRect{0, 0, 100, 200}));
}

}  // namespace
}  // namespace engine
