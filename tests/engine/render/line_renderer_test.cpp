/*
 * Draws lines through the renderer, captures the frame and compares single pixels with colours
 * worked out by hand. Tests add a line with AddLine, adjust its fields, then sample world
 * positions inside and outside the stroke. Fields must be set before the capture, which is what
 * draws them.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

using testing::ColorNear;

class LineRendererTest : public testing::RenderFixture {
protected:
    LineRenderer* AddLine(std::vector<Vec3> points, float width, Color c) {
        auto* line = runtime.scene().CreateObject("Line")->AddComponent<LineRenderer>();
        line->SetPositions(points);
        line->SetWidth(width);
        line->SetColor(c);
        return line;
    }
};

TEST_F(LineRendererTest, TranslucentBendsAreEvenWithNoDoubledPixels) {
    camera->backgroundColor = Color(0, 0, 0, 1);
    // A right angle and a sharp bend: at each the joint must match the straight parts. (Where the
    // strokes themselves overlap, as in a hairpin, they do blend twice.)
    AddLine({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}}, 0.5f, Color(1, 1, 1, 0.5f));
    AddLine({{-2, -2, 0}, {1, -2, 0}, {0, -3.5f, 0}}, 0.3f, Color(1, 1, 1, 0.5f));
    const Raster frame = renderer->CaptureFrame();
    // White at half alpha over black gives about 128. A pixel covered twice would come to 0.75 of
    // white, about 191, far outside the tolerance of 4.
    const Rgba8 half{128, 128, 128, 255};
    for (Vec2 w : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, 0}, Vec2{-0.1f, 0.1f}, Vec2{0.1f, -0.1f}, Vec2{-1, -2}, Vec2{0.9f, -2.05f}, Vec2{1.05f, -2}, Vec2{0.95f, -2.1f}}) {
        SCOPED_TRACE(::testing::Message() << w.x << ", " << w.y);
        EXPECT_TRUE(ColorNear(At(frame, w), half, 4));
    }
}

TEST_F(LineRendererTest, WidthAndColourRunFromStartToEnd) {
    LineRenderer* line = AddLine({{-2, 0, 0}, {2, 0, 0}}, 0, Color(1, 1, 1, 1));
    line->startWidth = 1;
    line->endWidth = 0.2f;
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 1);
    line->roundCaps = false;
    const Raster frame = renderer->CaptureFrame();
    // This point is 0.1 along a line of length 4, or 2.5 percent: the width is still 0.98, so 0.4
    // above the middle is inside. At the other end the width is 0.22, and the same height shows
    // background.
    EXPECT_TRUE(ColorNear(At(frame, {-1.9f, 0.4f}), {250, 0, 5, 255}, 8));  // wide, red end
    EXPECT_TRUE(ColorNear(At(frame, {1.9f, 0}), {8, 0, 247, 255}, 8));      // thin, blue end
    EXPECT_TRUE(ColorNear(At(frame, {1.9f, 0.4f}), {0x10, 0x20, 0x30, 255}));
    EXPECT_TRUE(ColorNear(At(frame, {-2.1f, 0}), {0x10, 0x20, 0x30, 255}));  // no cap
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    LineRenderer* line = AddLine({{0, 0, 0}, {1, 0, 0}}, 0.2f, Color(0, 1, 0, 1));
    line->useWorldSpace = false;
    line->transform().SetPosition({1, 2, 0});
    line->transform().SetRotation(90);
    const Raster frame = renderer->CaptureFrame();
    // Turned by 90 degrees and moved, the line runs from (1, 2) to (1, 3), so its middle is at (1,
    // 2.5). The point (0.5, 0) is where it would be if the object were ignored.
    EXPECT_TRUE(ColorNear(At(frame, {1, 2.5f}), {0, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(At(frame, {0.5f, 0}), {0x10, 0x20, 0x30, 255}));
}

TEST_F(LineRendererTest, AdditiveMaterialBrightensWhatIsBehind) {
    AddSprite("Under", Color(0.5f, 0, 0, 1), {0, 0, 0});
    LineRenderer* line = AddLine({{-1, 0, 0}, {1, 0, 0}}, 0.3f, Color(1, 1, 1, 1));
    line->SetMaterial(Material::Create("Glow", Color(0, 0.5f, 0, 1), nullptr, BlendMode::Additive));
    line->orderInLayer = 1;
    const Raster frame = renderer->CaptureFrame();
    // White times the material's half green is added to the half red below, giving both at 128.
    // Ordinary blending would have hidden the red.
    EXPECT_TRUE(ColorNear(At(frame, {0, 0}), {128, 128, 0, 255}, 4));
}

}  // namespace
}  // namespace engine
