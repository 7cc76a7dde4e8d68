/*
 * Checks where UI rectangles land on the screen. It first tests the canvas scale for a given
 * screen size, then layout from anchors, pivot, offset and size, and last scaling, rotation and
 * the way back from screen to local coordinates. Anchored offsets grow upwards while screen rects
 * are measured down from the top, so a negative y offset gives a positive screen y. Rects are read
 * straight after a change, with no frame run in between.
 */
#include "engine/ui/rect_transform.h"

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

void ExpectRect(const UIRect& got, const UIRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
}

TEST(CanvasScale, ScaleFactorPerModeAndScreen) {
    struct Case {
        CanvasScaleMode mode;
        float match;
        Vec2 screen;
        float scale;
    };
    // The expected scales rest on a reference of 1080 × 1920. Expand takes the smaller of the
    // width and height ratios: 1536 × 2048 gives about 1.42 and 1.07, so 1.07 wins. A match of 0.5
    // gives the geometric mean: ratios 2 and 1 make √2.
    const Case cases[] = {
        {CanvasScaleMode::Expand, 0, {1080, 1920}, 1},
        {CanvasScaleMode::Expand, 0, {540, 960}, 0.5f},
        {CanvasScaleMode::Expand, 0, {1080, 2340}, 1},             // tall phone: width fits
        {CanvasScaleMode::Expand, 0, {1536, 2048}, 2048 / 1920.0f},  // tablet: height fits
        {CanvasScaleMode::MatchWidthOrHeight, 1, {1080, 2340}, 2340 / 1920.0f},
        {CanvasScaleMode::MatchWidthOrHeight, 0.5f, {2160, 1920}, std::sqrt(2.0f)},
        {CanvasScaleMode::ConstantPixelSize, 0, {540, 960}, 1},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.scaleMode = c.mode;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

/// One element under the canvas and where it lands on two screens of the same width: the reference
/// 1080 × 1920 and a taller phone 1080 × 2340 (scale 1 on both, 420 more units of height).
struct LayoutCase {
    const char* what;
    // The position runs from the anchor to the pivot. sizeDelta is added to the span between the
    // anchors, so a negative value insets a stretched side.
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    UIRect onReference, onTall;
};

// For the bottom bar the width is 1080 - 40 = 1040, which leaves 20 on each side. Its lower edge
// sits 50 above the screen's bottom, so y is 1920 - 50 - 120 = 1750, and 420 more on the tall
// screen.
const LayoutCase kLayoutCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
     {440, 910, 200, 100}, {440, 1120, 200, 100}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 30, 200, 100}, {20, 30, 200, 100}},
    {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-40, 120},
     {20, 1750, 1040, 120}, {20, 2170, 1040, 120}},
    {"pivot off-centre moves the rect, not the anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {200, 100},
     {340, 860, 200, 100}, {340, 1070, 200, 100}},
    {"right half stretched tall", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -100},
     {540, 50, 540, 1820}, {540, 50, 540, 2240}},
};

class RectLayoutTest : public UITest {};

TEST_F(RectLayoutTest, AnchorsAndPivotOnTwoScreens) {
    for (const LayoutCase& c : kLayoutCases) {
        // The anchor, offset and size passed here are placeholders, replaced below by those of the
        // case.
        Image* box = Box(c.what, nullptr, {0.5f, 0.5f}, {}, {});
        RectTransform* rt = RectTransform::Of(box->object());
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->SetAnchoredPosition(c.position);
        rt->sizeDelta = c.sizeDelta;
        SetScreen(1080, 1920);
        ExpectRect(rt->GetScreenRect(), c.onReference, std::string(c.what) + " on 1080x1920");
        SetScreen(1080, 2340);
        ExpectRect(rt->GetScreenRect(), c.onTall, std::string(c.what) + " on 1080x2340");
    }
}

TEST_F(RectLayoutTest, HalfSizeScreenScalesEverythingByHalf) {
    Image* box = Box("Box", nullptr, {0, 1}, {20, -30}, {200, 100});
    SetScreen(540, 960);
    // Offsets shrink along with sizes: at scale 0.5 the offset (20, -30) becomes 10 across and 15
    // down.
    ExpectRect(ScreenRect(*box), {10, 15, 100, 50}, "top-left box at half scale");
}

TEST_F(RectLayoutTest, StretchInsetsAndNestedAnchors) {
    Object* panel = &Box("Panel", nullptr, {0.5f, 0.5f}, {}, {})->object();
    RectTransform::Of(*panel)->Stretch(10, 20, 30, 40);  // left, bottom, right, top
    ExpectRect(RectTransform::Of(*panel)->GetScreenRect(), {10, 40, 1040, 1860}, "stretched panel");
    // A child anchored at the panel's top-right corner sits inside the insets.
    Image* badge = Box("Badge", panel, {1, 1}, {-5, -5}, {50, 50});
    // The panel's right edge is at 1080 - 30 = 1050 and its top at 40; the offset of 5 and the
    // badge's width of 50 count from there.
    ExpectRect(ScreenRect(*badge), {1050 - 55, 45, 50, 50}, "badge in the panel's corner");
}

TEST_F(RectLayoutTest, TransformScaleAndRotationActAboutThePivot) {
    // The centre lands at (640, 960), and both the scaled and the turned rect below must keep it.
    Image* box = Box("Box", nullptr, {0.5f, 0.5f}, {100, 0}, {200, 100});
    Object& o = box->object();
    o.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(ScreenRect(*box), {590, 935, 100, 50}, "scaled about its centre");
    o.transform().SetLocalScale({1, 1, 1});
    o.transform().SetLocalRotation(90);
    // The screen rect is the bounds of the turned box, so its width and height swap: x is 640 - 50
    // and y is 960 - 100.
    ExpectRect(ScreenRect(*box), {590, 860, 100, 200}, "quarter turn about its centre");

    // Children follow the parent's scale: a child filling the box shrinks with it.
    o.transform().SetLocalRotation(0);
    Image* fill = Box("Fill", &o, {0.5f, 0.5f}, {}, {});
    RectTransform::Of(fill->object())->Stretch();
    o.transform().SetLocalScale({2, 2, 1});
    ExpectRect(ScreenRect(*fill), {440, 860, 400, 200}, "child of a doubled parent");
}

TEST_F(RectLayoutTest, ScreenToLocalInvertsTheLayout) {
    Image* box = Box("Box", nullptr, {0, 0}, {100, 200}, {300, 100});
    box->object().transform().SetLocalRotation(30);
    const RectTransform* rt = RectTransform::Of(box->object());
    Vec2 corners[4];
    ASSERT_TRUE(rt->GetScreenCorners(corners));
    Vec2 local;
    // The pivot is the lower-left corner and local y grows upwards, so the top-right corner maps
    // back to the unrotated size, 300 × 100.
    ASSERT_TRUE(rt->ScreenToLocal(corners[2], local));  // top-right corner
    EXPECT_NEAR(local.x, 300, 0.01f);
    EXPECT_NEAR(local.y, 100, 0.01f);
    // Outside any canvas there is no screen position.
    Object* loose = runtime.scene().CreateObject("Loose");
    EXPECT_FALSE(loose->AddComponent<RectTransform>()->ScreenToLocal({0, 0}, local));
}

}  // namespace
}  // namespace engine::testing
