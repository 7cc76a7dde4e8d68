// A small screen drawn headless through the renderer: a rounded panel with a title, a bar and a
// button, checked at chosen pixels.
#include <filesystem>

#include "engine/render/render.h"
#include "engine/ui/ui_render_pass.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/temp_dir.h"

namespace engine::testing {
namespace {

const Color kBack = Color::Hex(0x203040), kPanel = Color::Hex(0xE0C040), kButton = Color::Hex(0x30B050);

/// On a 540 × 960 screen (canvas scale 0.5): the panel spans pixels 70..470 × 330..630, the button
/// 170..370 × 490..570, the bar 120..420 × 595..615 half filled from the left.
class UIScreenshotTest : public UITest {
protected:
    void SetUp() override {
        renderer = &runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), RendererDef{}));
        ASSERT_TRUE(renderer->ok());
        pass = std::make_unique<UIRenderPass>(*renderer);

        Box("Background", nullptr, {0.5f, 0.5f}, {}, {1080, 1920}, kBack);
        Raster round(64, 64);
        round.FillRoundRect(0, 0, 64, 64, 24, Paint::Solid(Color(1, 1, 1, 1)));
        panel = Box("Panel", nullptr, {0.5f, 0.5f}, {}, {800, 600}, kPanel);
        panel->SetSprite(Sprite::Create(Texture::FromRaster(round, "round")));
        panel->imageType = ImageType::Sliced;
        panel->sliceBorder = 24;

        Object* titleObj = runtime.scene().CreateObject("Title", &panel->object());
        titleObj->AddComponent<RectTransform>()->Pin({0.5f, 1}, {0, -20}, {700, 140});
        title = titleObj->AddComponent<Text>();
        title->text = "Level 12";
        title->fontSize = 100;
        title->outlineWidth = 6;

        button = MakeButton("Play", &panel->object(), {0, -100}, {400, 160});
        button->object().GetComponent<Image>()->color = kButton;

        Image* bar = Box("Bar", &panel->object(), {0.5f, 0}, {0, 30}, {600, 40}, Color(1, 0, 0, 1));
        bar->imageType = ImageType::Filled;
        bar->fillAmount = 0.5f;
    }
    void TearDown() override { pass.reset(); }

    Renderer* renderer = nullptr;
    std::unique_ptr<UIRenderPass> pass;
    Image* panel = nullptr;
    Text* title = nullptr;
    Button* button = nullptr;
};

/// How many pixels of `frame` inside `r` are within `tolerance` of `c`.
int CountNear(const Raster& frame, UIRect r, Rgba8 c, int tolerance = 40) {
    auto near = [&](Rgba8 p) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
    };
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y) {
        for (int x = int(r.x); x < int(r.x + r.w); ++x) n += near(frame.At(x, y)) ? 1 : 0;
    }
    return n;
}

TEST_F(UIScreenshotTest, PanelTextBarAndButtonLandOnTheirPixels) {
    const testsupport::TempDir dir;
    const auto png = dir.path() / "ui_screen.png";
    ASSERT_TRUE(renderer->RequestScreenshot(png.string()));
    const Raster frame = renderer->ReadPixels();
    ASSERT_EQ(frame.width(), 540);

    EXPECT_TRUE(ColorNear(frame.At(10, 10), ToRgba8(kBack)));
    EXPECT_TRUE(ColorNear(frame.At(100, 500), ToRgba8(kPanel)));
    EXPECT_TRUE(ColorNear(frame.At(71, 331), ToRgba8(kBack))) << "the panel's corner is rounded";
    EXPECT_TRUE(ColorNear(frame.At(75, 480), ToRgba8(kPanel))) << "its edges are straight";
    EXPECT_TRUE(ColorNear(frame.At(175, 495), ToRgba8(kButton)));
    EXPECT_TRUE(ColorNear(frame.At(130, 605), Rgba8{255, 0, 0, 255})) << "filled half of the bar";
    EXPECT_TRUE(ColorNear(frame.At(400, 605), ToRgba8(kPanel))) << "empty half of the bar";
    // The title: white glyphs inside a black outline, in the panel's upper part.
    const UIRect titleBox{95, 340, 350, 70};
    EXPECT_GT(CountNear(frame, titleBox, {255, 255, 255, 255}), 300);
    EXPECT_GT(CountNear(frame, titleBox, {0, 0, 0, 255}), 300);
    EXPECT_EQ(CountNear(frame, {0, 0, 540, 320}, {255, 255, 255, 255}), 0) << "nothing above the panel";

    // Pressed: the button shrinks about its centre and darkens; drawing again does not remake text.
    const int rebuilds = title->rebuildCount();
    button->SetPressed(true);
    const Raster pressed = renderer->CaptureFrame();
    EXPECT_TRUE(ColorNear(pressed.At(175, 495), ToRgba8(kPanel))) << "the edge moved in";
    EXPECT_TRUE(ColorNear(pressed.At(190, 505), ToRgba8(kButton * button->pressedColor)));
    EXPECT_EQ(title->rebuildCount(), rebuilds);
    title->text = "Level 13";
    renderer->CaptureFrame();
    EXPECT_EQ(title->rebuildCount(), rebuilds + 1);
}

TEST_F(UIScreenshotTest, ScrollListClipsItsRowsToTheViewport) {
    panel->object().SetActive(false);
    // A 200-unit viewport (100 px, screen y 430..530) over a column of red rows 150 units tall.
    Image* viewport = Box("Viewport", nullptr, {0.5f, 0.5f}, {}, {600, 200}, kPanel);
    auto tpl = Object::CreateDetached("Row");
    tpl->AddComponent<RectTransform>();
    tpl->AddComponent<Image>()->color = Color(1, 0, 0, 1);
    struct Rows final : ScrollListDataSource {
        int GetRowCount() override { return 10; }
        float GetRowSize(int) override { return 150; }
        void FillRow(Object&, int) override {}
    } rows;
    ScrollList* list = viewport->object().AddComponent<ScrollList>();
    list->rowTemplate = tpl.get();
    list->spacing = {0, 20};
    list->SetDataSource(&rows);
    list->ReloadData();
    list->SetScrollPosition(100);  // row 0 ends 50 units into the viewport, row 1 starts 70 below it
    Box("After", nullptr, {0, 0}, {0, 0}, {100, 100}, kButton);  // drawn after the list, outside it

    const Raster frame = renderer->CaptureFrame();
    EXPECT_TRUE(ColorNear(frame.At(270, 435), {255, 0, 0, 255})) << "row 0 inside the viewport";
    EXPECT_TRUE(ColorNear(frame.At(270, 460), ToRgba8(kPanel))) << "the gap between rows";
    EXPECT_TRUE(ColorNear(frame.At(270, 500), {255, 0, 0, 255})) << "row 1";
    EXPECT_TRUE(ColorNear(frame.At(270, 425), ToRgba8(kBack))) << "row 0 clipped above the viewport";
    EXPECT_TRUE(ColorNear(frame.At(270, 540), ToRgba8(kBack))) << "row 1 clipped below it";
    EXPECT_TRUE(ColorNear(frame.At(25, 935), ToRgba8(kButton))) << "the clip is lifted after the list";
}

}  // namespace
}  // namespace engine::testing
