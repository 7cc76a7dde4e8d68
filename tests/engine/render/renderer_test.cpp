/*
 * Builds small scenes, has the renderer draw them and checks the resulting pixels, mostly at world
 * positions mapped through the camera, so that expected colours follow from scene geometry. All
 * tests but the last run on the shared fixture's headless runtime; the last makes its own runtimes
 * to compare headless output with a window's. Besides colours, the tests check the frame
 * statistics, the screenshot file with its log lines, and that warmed-up frames make no heap
 * allocations.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::RenderFixture;

// Must match the background colour the fixture gives its camera, 0x102030, since points that no
// renderer covers are compared with it.
const Rgba8 kBackground{0x10, 0x20, 0x30, 255};
const Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255};

class RendererTest : public RenderFixture {
protected:
    /// Two overlapping sprites (red above green), a yellow line and a white particle burst.
    void BuildSmallScene() {
        AddSprite("Red", Color(1, 0, 0, 1), {0, 0, 0}, 1);
        AddSprite("Green", Color(0, 1, 0, 1), {0.5f, 0, 0}, 0);

        auto* line = runtime.scene().CreateObject("Line")->AddComponent<LineRenderer>();
        line->SetPositions(std::vector<Vec3>{{-2, 2, 0}, {2, 2, 0}});
        line->SetWidth(0.25f);
        line->SetColor(Color(1, 1, 0, 1));

        Object* fx = runtime.scene().CreateObject("Burst");
        fx->transform().SetPosition({0, -2, 0});
        auto* ps = fx->AddComponent<ParticleSystem>();
        // With no steady emission and no speed, all 20 particles come from the burst and do not
        // drift, and their lifetime of 5 outlasts the few 1/60 steps the tests run.
        ps->rateOverTime = 0;
        ps->burstCount = 20;
        ps->startSpeed = 0;
        ps->startLifetime = 5;
        ps->startSize = ps->endSize = 0.6f;
        ps->startColor = ps->endColor = Color(1, 1, 1, 1);
        particles = ps;
    }
    // Null until BuildSmallScene runs. The component belongs to its scene object, so the pointer
    // is good only while that object lives.
    ParticleSystem* particles = nullptr;
};

TEST_F(RendererTest, SmallSceneHasTheExpectedColours) {
    BuildSmallScene();
    runtime.Frame(1.0 / 60);  // the burst goes off in the particles' first update
    ASSERT_EQ(particles->particleCount(), 20);

    const Raster frame = renderer->CaptureFrame();
    ASSERT_EQ(frame.width(), 540);
    ASSERT_EQ(frame.height(), 960);
    // Sprites are one unit wide, so red spans x -0.5 to 0.5 and green 0 to 1: -0.3 is red alone,
    // 0.25 lies in both and 0.85 is green alone. The line is 0.25 wide, so it and its caps reach
    // 0.125 from its axis: 2.08 falls inside the cap, 2.2 beyond it.
    EXPECT_TRUE(ColorNear(At(frame, {3, 3}), kBackground));
    EXPECT_TRUE(ColorNear(At(frame, {-0.3f, 0}), kRed));
    EXPECT_TRUE(ColorNear(At(frame, {0.25f, 0.1f}), kRed));  // overlap: the higher order is on top
    EXPECT_TRUE(ColorNear(At(frame, {0.85f, 0}), kGreen));
    EXPECT_TRUE(ColorNear(At(frame, {0, 2}), kYellow));
    EXPECT_TRUE(ColorNear(At(frame, {2.08f, 2}), kYellow, 40));  // inside the round cap
    EXPECT_TRUE(ColorNear(At(frame, {2.2f, 2}), kBackground));
    EXPECT_TRUE(ColorNear(At(frame, {0, 2.2f}), kBackground));
    EXPECT_TRUE(ColorNear(At(frame, {0, -2}), {255, 255, 255, 255}, 6));
    EXPECT_TRUE(ColorNear(At(frame, {0.45f, -2}), kBackground, 6));  // the dot fades out at its rim
    // Two sprites, the line and the particle system; the 20 particles count as one renderer.
    EXPECT_EQ(renderer->lastFrame().renderers, 4);
}

TEST_F(RendererTest, ScreenshotWritesAPngThatLoadsBackTheSame) {
    BuildSmallScene();
    runtime.Frame(1.0 / 60);
    const testsupport::TempDir dir;
    const std::string path = (dir.path() / "render" / "shot.png").string();
    testsupport::ScopedLogCapture log;
    ASSERT_TRUE(renderer->RequestScreenshot(path));
    EXPECT_FALSE(renderer->RequestScreenshot("/proc/no/such/folder/x.png"));
    const std::vector<std::string> lines = log.Messages();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Screenshot " + path);
    // Searching with rfind at position 0 matches only at the start, so the prefix is fixed and the
    // text after it is left free.
    EXPECT_EQ(lines[1].rfind("Screenshot /proc/no/such/folder/x.png failed", 0), 0u) << lines[1];

    // No frame is drawn between the request and this read, so file and raster must show the same
    // picture. The size is asserted first because At maps world points to pixels of the camera's
    // 540 by 960 frame.
    const Raster frame = renderer->ReadPixels();
    const Raster loaded = LoadRaster(path);
    ASSERT_EQ(loaded.width(), 540);
    ASSERT_EQ(loaded.height(), 960);
    for (Vec2 w : {Vec2{-0.3f, 0}, Vec2{0.85f, 0}, Vec2{0, 2}, Vec2{0, -2}, Vec2{3, 3}}) {
        EXPECT_EQ(At(loaded, w), At(frame, w));
    }
}

TEST_F(RendererTest, DrawingOrderFollowsLayerThenOrderThenDepthThenCreation) {
    struct Side {
        int layer, order;
        float z;
    };
    struct Case {
        const char* what;
        Side first, second;
        bool secondOnTop;
    };
    // The first sprite is red, so red must win in each row but the last, where only creation order
    // is left to decide. The camera sits at z -10, which makes z -1 nearer than z 1: 9 units away
    // against 11. In the third row red wins by its order although it is farther, 15 against 5.
    const Case cases[] = {
        {"layer beats order", {1, 0, 0}, {0, 9, 0}, false},
        {"order within a layer", {0, 2, 0}, {0, 1, 0}, false},
        {"order beats depth", {0, 1, 5}, {0, 0, -5}, false},
        {"nearer depth on top", {0, 0, -1}, {0, 0, 1}, false},
        {"later made on top when equal", {0, 0, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* a = AddSprite("A", Color(1, 0, 0, 1), {0, 0, c.first.z});
        SpriteRenderer* b = AddSprite("B", Color(0, 0, 1, 1), {0, 0, c.second.z});
        a->sortingLayer = c.first.layer;
        a->orderInLayer = c.first.order;
        b->sortingLayer = c.second.layer;
        b->orderInLayer = c.second.order;
        const Raster frame = renderer->CaptureFrame();
        EXPECT_TRUE(ColorNear(At(frame, {0, 0}), c.secondOnTop ? Rgba8{0, 0, 255, 255} : kRed));
        // Removes the pair at once, so that the next row's frame holds only its own two sprites.
        runtime.scene().DestroyImmediate(&a->object());
        runtime.scene().DestroyImmediate(&b->object());
    }
}

TEST_F(RendererTest, TintFlipsAndHiddenRenderersShowAsExpected) {
    // Left half red, right half blue; flipped, blue shows on the left.
    Raster halves(100, 100, Color(1, 0, 0, 1));
    halves.FillRect(50, 0, 50, 100, Paint::Solid(Color(0, 0, 1, 1)));
    SpriteRenderer* sr = AddSprite("Halves", Color(1, 1, 1, 1), {0, 0, 0});
    // AddSprite paints its colour into the texture and leaves the tint alone, so a new sprite
    // fully replaces the white square.
    sr->SetSprite(Sprite::Create(Texture::FromRaster(halves)));
    sr->flipX = true;
    SpriteRenderer* faded = AddSprite("Faded", Color(1, 1, 1, 1), {2, 0, 0});
    faded->SetColor(Color(1, 1, 1, 0.5f));
    SpriteRenderer* off = AddSprite("Off", Color(0, 1, 0, 1), {-2, 0, 0});
    off->SetEnabled(false);
    SpriteRenderer* hidden = AddSprite("Hidden", Color(0, 1, 0, 1), {0, 2, 0});
    hidden->object().SetActive(false);

    const Raster frame = renderer->CaptureFrame();
    EXPECT_TRUE(ColorNear(At(frame, {-0.3f, 0}), {0, 0, 255, 255}));
    EXPECT_TRUE(ColorNear(At(frame, {0.3f, 0}), kRed));
    // Each channel is (255 + background) / 2: red gives (255 + 16) / 2 = 135.5, about 0x88, green
    // 143.5 and blue 151.5.
    EXPECT_TRUE(ColorNear(At(frame, {2, 0}), {0x88, 0x90, 0x98, 255}, 3));  // half white over the background
    EXPECT_TRUE(ColorNear(At(frame, {-2, 0}), kBackground));
    EXPECT_TRUE(ColorNear(At(frame, {0, 2}), kBackground));
}

TEST_F(RendererTest, RotatedAndScaledSpriteCoversItsTurnedShape) {
    SpriteRenderer* sr = AddSprite("Bar", Color(1, 0, 0, 1), {0, 0, 0});
    sr->transform().SetLocalScale({3, 0.5f, 1});
    sr->transform().SetRotation(90);  // now 0.5 wide and 3 tall
    const Raster frame = renderer->CaptureFrame();
    // The turned bar reaches 1.5 up and 0.25 sideways. Unturned it would reach 1.5 sideways and
    // 0.25 up, so both checks would fail if the rotation were dropped.
    EXPECT_TRUE(ColorNear(At(frame, {0, 1.3f}), kRed));
    EXPECT_TRUE(ColorNear(At(frame, {1.3f, 0}), kBackground));
}

TEST_F(RendererTest, HeadlessFramesAreDrawnOnlyForScreenshots) {
    AddSprite("Red", Color(1, 0, 0, 1), {0, 0, 0});
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(renderer->lastFrame().drawCalls, 0);
    renderer->DrawFrame();
    EXPECT_EQ(renderer->lastFrame().drawCalls, 1);
}

TEST_F(RendererTest, WarmFramesAllocateNothing) {
    BuildSmallScene();
    for (int i = 0; i < 20; ++i) AddSprite("S", Color(0, 0, 1, 1), {i * 0.1f, 1, 0}, i % 3);
    runtime.Frame(1.0 / 60);
    // Warm-up draws: allocations made on first use happen here, before the baseline is taken.
    renderer->DrawFrame();
    renderer->DrawFrame();
    const uint64_t counterCheck = testsupport::AllocationCount();
    // The volatile pointer keeps the compiler from dropping the new and delete pair. Without this
    // probe, a counter that never moves would let the final check pass for nothing.
    int* volatile probe = new int(1);
    delete probe;
    ASSERT_GT(testsupport::AllocationCount(), counterCheck) << "the allocation counter is not linked in";
    // Taken after the probe so that its allocation is not counted. The loop steps the particles
    // too, which holds simulation as well as drawing to zero allocations.
    const uint64_t before = testsupport::AllocationCount();
    for (int i = 0; i < 5; ++i) {
        particles->Simulate(1.0f / 60);
        renderer->DrawFrame();
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST(RendererWindowed, MatchesHeadlessPixelForPixel) {
    // The dummy video driver gives a window without a display, drawn in software like headless. The
    // window is drawn straight into every frame, and into a frame texture for a screenshot: both
    // must give the headless picture.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Kept outside the loop because each pass destroys its own Runtime and the pictures are
    // compared afterwards. Pass 0 is headless, pass 1 draws straight to the window, and pass 2
    // draws a windowed frame for reading.
    Raster frames[3];
    for (int windowed = 0; windowed < 3; ++windowed) {
        Runtime runtime;
        RendererDef def;
        def.headless = windowed == 0;
        def.width = 180;
        def.height = 320;
        auto& r = runtime.AddSystem(std::make_unique<Renderer>(runtime.scene(), def));
        ASSERT_TRUE(r.ok());
        runtime.scene().CreateObject("Cam")->AddComponent<Camera>()->orthographicSize = 2;
        Object* o = runtime.scene().CreateObject("Sprite");
        // The turn, the tint's alpha and the bent line give slanted edges and blended pixels,
        // where two drawing paths could differ even if solid areas agree.
        o->transform().SetRotation(20);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->SetSprite(testing::SolidSprite(Color(1, 0.5f, 0, 1)));
        sr->SetColor(Color(1, 1, 1, 0.8f));
        auto* line = runtime.scene().CreateObject("Line")->AddComponent<LineRenderer>();
        line->SetPositions(std::vector<Vec3>{{-1, -1, 0}, {0, -1.5f, 0}, {1, -1, 0}});
        runtime.Frame(1.0 / 60);
        r.DrawFrame(/*toRead=*/windowed != 1);
        frames[windowed] = r.ReadPixels();
        ASSERT_EQ(frames[windowed].width(), 180);
    }
    for (int windowed = 1; windowed < 3; ++windowed) {
        // Counting mismatches gives one number on failure instead of up to 57,600 separate
        // messages.
        int differing = 0;
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 180; ++x) differing += !(frames[0].At(x, y) == frames[windowed].At(x, y));
        }
        EXPECT_EQ(differing, 0) << (windowed == 1 ? "drawn straight to the window" : "drawn for a screenshot");
    }
}

}  // namespace
}  // namespace engine
